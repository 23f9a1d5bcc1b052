// The wizard's arrows must look exactly as the style's own arrows do where no icon theme offers one.
#include "platform/builtinarrows.h"

#include <QApplication>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

TEST(BuiltInArrows, LookAsTheStylesArrowsWithoutAnIconTheme)
{
    // Off screen there is no icon theme, so the style answers with its own built-in arrows.
    ASSERT_TRUE(QIcon::themeName().isEmpty());
    const struct {
        Qt::ArrowType direction;
        QStyle::StandardPixmap standard;
    } arrows[] = {{Qt::RightArrow, QStyle::SP_ArrowForward}, {Qt::LeftArrow, QStyle::SP_ArrowBack}};
    for (const auto& arrow : arrows) {
        const QIcon ours = builtInArrow(arrow.direction);
        const QIcon styles = QApplication::style()->standardIcon(arrow.standard);
        EXPECT_EQ(ours.availableSizes(), styles.availableSizes());
        // The shipped sizes, between them (scaled down from the next larger), and beyond the largest.
        for (const int side : {16, 20, 32, 48, 128, 200}) {
            const QSize size(side, side);
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                SCOPED_TRACE(testing::Message()
                             << "arrow " << arrow.direction << ", " << side << " px, mode " << mode);
                EXPECT_EQ(ours.actualSize(size, mode), styles.actualSize(size, mode));
                const QImage expected = styles.pixmap(size, mode).toImage();
                ASSERT_FALSE(expected.isNull());
                EXPECT_EQ(ours.pixmap(size, mode).toImage(), expected);
            }
        }
    }
}
