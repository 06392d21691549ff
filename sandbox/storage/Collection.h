#pragma once

#include "sandbox/frame/Clock.h"
#include "sandbox/frame/Json.h"
#include "sandbox/storage/Database.h"

namespace Vexlin::Sandbox {

QString NewId();

/// The stored JSON records of one kind, by their "id". Lists come in the order of creation.
class Collection {
public:
    Collection(Database& database, const Clock& clock, QString name);

    /// Adds a record, or replaces the one with its id, and returns it as stored: with a new "id" and
    /// "created_at" where it had none, and with "modified_at".
    Object Put(Object record);

    /// Sets some keys of a record that exists.
    Object Change(const QString& id, std::initializer_list<Field> fields);

    void Remove(const QString& id);

    std::optional<Object> Find(const QString& id) const;

    /// Like `Find`, but refuses the request when there is no such record.
    Object At(const QString& id) const;

    std::vector<Object> All() const;

    /// The records whose "profile_id" is this one.
    std::vector<Object> OwnedBy(const QString& profileId) const;

    /// The records that have this text under a key.
    std::vector<Object> Where(const char* key, const QString& text) const;

private:
    std::vector<Object> Read(const char* sql, const QVariantList& arguments) const;

    Database& database;
    const Clock& clock;
    QString name;
};

} // namespace Vexlin::Sandbox
