#include "platform/builtinarrows.h"

#include <QIconEngine>
#include <QPainter>

#include <array>
#include <optional>

namespace {
// The sizes Qt ships each arrow in, smallest first.
constexpr std::array<int, 3> kSizes = {16, 32, 128};

// Reads the arrow of one size when it is first asked for, choosing that size as Qt's own icons do:
// the smallest that is at least as large as asked, else the largest.
class BuiltInArrowEngine final : public QIconEngine {
public:
    explicit BuiltInArrowEngine(QString stem) : m_stem(std::move(stem)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // At device pixel ratio 1 an icon of one file answers exactly as Qt's icon of all three does
        // for the size that file was chosen for: scaled down to fit, greyed when disabled.
        return fileIcon(size).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        painter->drawPixmap(rect, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = kSizes[indexFor(size)];
        QSize actual(side, side);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        QList<QSize> sizes;
        for (const int side : kSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new BuiltInArrowEngine(m_stem); }
    QString key() const override { return QStringLiteral("BuiltInArrowEngine"); }

private:
    static std::size_t indexFor(const QSize& size)
    {
        const qint64 area = qint64(size.width()) * size.height();
        for (std::size_t i = 0; i < kSizes.size(); ++i)
            if (qint64(kSizes[i]) * kSizes[i] >= area)
                return i;
        return kSizes.size() - 1;
    }

    const QIcon& fileIcon(const QSize& size)
    {
        const std::size_t i = indexFor(size);
        std::optional<QIcon>& icon = m_files[i];
        if (!icon)
            icon = QIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                             .arg(m_stem)
                             .arg(kSizes[i]));
        return *icon;
    }

    QString m_stem;
    std::array<std::optional<QIcon>, kSizes.size()> m_files;
};
} // namespace

QIcon builtInArrow(Qt::ArrowType direction)
{
    return QIcon(new BuiltInArrowEngine(direction == Qt::LeftArrow ? QStringLiteral("left")
                                                                   : QStringLiteral("right")));
}
