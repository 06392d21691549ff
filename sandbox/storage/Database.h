#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <map>

namespace Vexlin::Sandbox {

/// The SQLite file with all lasting state. Every failure throws.
class Database {
public:
    explicit Database(const QString& path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs one statement and returns its rows. Values go in as arguments for the "?" marks, never as text.
    std::vector<QVariantList> Run(const char* sql, const QVariantList& arguments = {});

    /// Keeps all that `work` changes, or nothing if it throws.
    void Transact(const std::function<void()>& work);

private:
    QSqlQuery& Prepared(const char* sql);

    QSqlDatabase connection;
    std::map<std::string, QSqlQuery, std::less<>> statements;
};

} // namespace Vexlin::Sandbox
