/*
 * Keeps JSON records in the one `records` table, told apart by collection name and id, with the
 * whole record as text in `body`. Change reads a record, edits it and hands it to Put, which does
 * all the writing; the lookups share Read, which parses the bodies.
 */
#include "sandbox/storage/Collection.h"

#include "sandbox/frame/ApiError.h"

#include <QUuid>

namespace Vexlin::Sandbox {

QString NewId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Keeps references to the database and the clock, so both must outlive it.
Collection::Collection(Database& database, const Clock& clock, QString name)
    : database(database), clock(clock), name(std::move(name)) {}

Object Collection::Put(Object record) {
    // `emplace` leaves a key that is already there, so a changed record keeps its id and creation
    // time.
    record.emplace("id", ToJson(NewId()));
    record.emplace("created_at", ToJson(clock.Now()));
    record["modified_at"] = ToJson(clock.Now());
    // The upsert keeps the row's rowid, by which lists are ordered. Deleting and inserting again
    // would move a changed record to the end.
    database.Run("INSERT INTO records VALUES (?, ?, ?, ?) ON CONFLICT (collection, id)"
                 " DO UPDATE SET profile_id = excluded.profile_id, body = excluded.body",
                 {name, TextAt(record, "id"), TextAt(record, "profile_id"), QString(Serialize(record))});
    return record;
}

Object Collection::Change(const QString& id, std::initializer_list<Field> fields) {
    Object record = At(id);
    Update(record, fields);
    return Put(std::move(record));
}

void Collection::Remove(const QString& id) {
    // An id that is not there is no error.
    database.Run("DELETE FROM records WHERE collection = ? AND id = ?", {name, id});
}

std::optional<Object> Collection::Find(const QString& id) const {
    std::vector<Object> found = Read("SELECT body FROM records WHERE collection = ? AND id = ?", {name, id});
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

Object Collection::At(const QString& id) const {
    std::optional<Object> record = Find(id);
    if (!record) {
        throw ApiError::NotFound(QString("There is no \"%1\" in %2").arg(id, name));
    }
    return std::move(*record);
}

std::vector<Object> Collection::All() const {
    return Read("SELECT body FROM records WHERE collection = ? ORDER BY rowid", {name});
}

std::vector<Object> Collection::OwnedBy(const QString& profileId) const {
    return Read("SELECT body FROM records WHERE collection = ? AND profile_id = ? ORDER BY rowid",
                {name, profileId});
}

std::vector<Object> Collection::Where(const char* key, const QString& text) const {
    // The text is bound as text, so a number stored under the key does not match its digits.
    return Read("SELECT body FROM records WHERE collection = ? AND json_extract(body, ?) = ? ORDER BY rowid",
                {name, QString("$.") + key, text});
}

std::vector<Object> Collection::Read(const char* sql, const QVariantList& arguments) const {
    std::vector<Object> records;
    for (const QVariantList& row : database.Run(sql, arguments)) {
        records.push_back(ParseObject(row.front().toString().toUtf8()));
    }
    return records;
}

} // namespace Vexlin::Sandbox
