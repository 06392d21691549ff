#pragma once

#include <QHash>
#include <QString>

#include <stdexcept>
#include <vector>

namespace Vexlin::Sandbox {

/// Rows in a fixed order that can also be looked up by their `id`.
template <typename Row>
class Table {
public:
    /// Appends a row. References to earlier rows do not survive this.
    void Add(Row row) {
        if (positions.contains(row.id)) {
            throw std::logic_error("The catalogue repeats the id " + row.id.toStdString());
        }
        positions.insert(row.id, rows.size());
        rows.push_back(std::move(row));
    }

    /// The row with this id, or null. For ids that come from outside.
    const Row* Find(const QString& id) const {
        const auto position = positions.constFind(id);
        return position == positions.cend() ? nullptr : &rows[*position];
    }

    /// The row with this id, which must exist. For ids that come from the catalogue itself.
    const Row& At(const QString& id) const {
        if (const Row* row = Find(id)) {
            return *row;
        }
        throw std::out_of_range("The catalogue has no " + id.toStdString());
    }

    const Row& operator[](std::size_t position) const { return rows.at(position); }

    std::size_t size() const { return rows.size(); }

    auto begin() const { return rows.begin(); }

    auto end() const { return rows.end(); }

private:
    std::vector<Row> rows;
    QHash<QString, std::size_t> positions;
};

} // namespace Vexlin::Sandbox
