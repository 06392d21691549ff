#pragma once

#include "engine/records/Record.h"
#include "engine/records/Value.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Vexlin::Home {

/// The records of the former in-app message feed: a bulletin, the request and answer that carried a list of
/// them, the form in which a list is kept on the device, and their order.
class BulletinModel {
public:
    /// The name of the file that a kept list of bulletins goes in.
    static inline const QString BULLETIN_DATA_FILE_URL = QStringLiteral("bulletins.data");

    /// The pictures that a bulletin may name.
    struct ImageKind {
        static constexpr auto Invite = "bulletin-invite";
        static constexpr auto Suspension = "bulletin-suspension";
        static constexpr auto CoinBonus = "bulletin-coin-bonus";
        static constexpr auto Cards = "bulletin-cards";
        static constexpr auto Pack = "bulletin-pack";
        static constexpr auto Coins = "bulletin-coins";
        static constexpr auto Message = "bulletin-message";
    };

    /// One message. Its id is who it is; the rest is carried as it came.
    struct Bulletin {
        RECORD(Bulletin);
        FIELD(QString, body);
        FIELD(QString, kind);
        FIELD(bool, gift);
        FIELD(QString, gift_id);
        FIELD(QString, title);
        FIELD(QString, image);
        FIELD(qint64, ts);
        FIELD(bool, o);
        FIELD(int, o_time);
        FIELD(QString, link);
        FIELD(qint64, exp);
        FIELD(int, publish_at);
        FIELD(QString, btn);
        FIELD(QString, id);
        FIELD(Value, mod);
        FIELD(int, bulletins_inserted);
        FIELD(QString, pack_img);
        FIELD(bool, reward_player_ids);
        FIELD(QString, pack_id);
        FIELD(bool, viewed);

        /// Two bulletins are one when their ids are.
        bool Equals(const Bulletin* other) const { return other && (other == this || other->id == id); }
        bool operator==(const Bulletin& other) const { return Equals(&other); }
        size_t HashCode() const { return qHash(id); }
    };

    struct RequestData {
        RECORD(RequestData);
        FIELD(QString, mod);

        RequestData() = default;
        explicit RequestData(QString mod) : mod(std::move(mod)) {}
    };

    struct ResponseData {
        RECORD(ResponseData);
        FIELD(int, status_code);
        FIELD(QString, status_msg);
        FIELD(QList<Bulletin>, bulletin);
        FIELD(qint64, timestamp);
    };

    /// A list of bulletins as it is kept.
    struct StoredBulletinsData {
        RECORD(StoredBulletinsData);
        FIELD(int, bulletinUpdatedTimestamp);
        FIELD(QList<Bulletin>, bulletins);
    };

    /// Newest first, by publication time.
    struct PublishedComparer {
        /// Below zero when `x` comes first, above when `y` does, zero when they are level.
        int Compare(const Bulletin& x, const Bulletin& y) const {
            return x.publish_at > y.publish_at ? -1 : x.publish_at < y.publish_at ? 1 : 0;
        }
        bool operator()(const Bulletin& x, const Bulletin& y) const { return Compare(x, y) < 0; }
    };
};

inline size_t qHash(const BulletinModel::Bulletin& bulletin, size_t seed = 0) {
    return qHash(bulletin.id, seed);
}

} // namespace Vexlin::Home
