/*
 * Holds one SQLite connection, creates its tables, and runs SQL through statements that are
 * prepared once and kept by their text. Run carries the setup, the callers' SQL and the BEGIN and
 * COMMIT of Transact, and turns a failure into an exception.
 */
#include "sandbox/storage/Database.h"

#include <QSqlError>
#include <QSqlRecord>

namespace Vexlin::Sandbox {
namespace {

constexpr const char* Setup[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS records (collection TEXT NOT NULL, id TEXT NOT NULL, profile_id TEXT,"
    " body TEXT NOT NULL, PRIMARY KEY (collection, id))",
    "CREATE INDEX IF NOT EXISTS records_by_owner ON records (collection, profile_id)",
    "CREATE TABLE IF NOT EXISTS holdings (profile_id TEXT NOT NULL, card_id TEXT NOT NULL,"
    " count INTEGER NOT NULL DEFAULT 0, value REAL NOT NULL DEFAULT 0, marks INTEGER NOT NULL DEFAULT 0,"
    " acquired_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (profile_id, card_id)) WITHOUT ROWID",
};

std::runtime_error Failure(const QSqlError& error) {
    return std::runtime_error("Database: " + error.text().toStdString());
}

} // namespace

Database::Database(const QString& path) : connection(QSqlDatabase::addDatabase("QSQLITE", path)) {
    connection.setDatabaseName(path);
    if (!connection.open()) {
        throw Failure(connection.lastError());
    }
    for (const char* statement : Setup) {
        Run(statement);
    }
}

Database::~Database() {
    // Qt wants a connection's queries and handles gone before it is removed, so the statements go
    // first, then the handle. The name is read while the handle still has it.
    const QString name = connection.connectionName();
    statements.clear();
    connection = {};
    QSqlDatabase::removeDatabase(name);
}

std::vector<QVariantList> Database::Run(const char* sql, const QVariantList& arguments) {
    QSqlQuery& query = Prepared(sql);
    for (int position = 0; position < arguments.size(); ++position) {
        query.bindValue(position, arguments[position]);
    }
    if (!query.exec()) {
        throw Failure(query.lastError());
    }

    std::vector<QVariantList> rows;
    const int columnCount = query.record().count();
    while (query.next()) {
        QVariantList& row = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column) {
            row.append(query.value(column));
        }
    }
    // The statement stays in the map, so it is reset here rather than left holding a read open.
    query.finish();
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // Outside the try, as a failed BEGIN has nothing of its own to roll back. A failed COMMIT is
    // rolled back like a failure of `work`.
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        connection.rollback();
        throw;
    }
}

QSqlQuery& Database::Prepared(const char* sql) {
    if (const auto known = statements.find(sql); known != statements.end()) {
        return known->second;
    }
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        throw Failure(query.lastError());
    }
    // Map nodes do not move, so the returned reference outlasts later additions.
    return statements.emplace(sql, std::move(query)).first->second;
}

} // namespace Vexlin::Sandbox
