/*
 * Sends one design object through mime data and back: a memo made by the factory is written with
 * objectTransferData, read into a second parent widget and compared, picture included. The data
 * carries the objects both in a format of its own and as plain text, and the reader is tried on
 * both. Bad input has to throw TProjectError and leave the receiving widget without children.
 */
#include "design_editing/object_transfer.h"

#include "objects/memo_object.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"
#include "project/project_error.h"

#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ObjectTransfer, AKeyedObjectsPictureTravelsInsideTheData)
{
    QWidget page;
    QWidget* made = TObjectFactory().create(kindMemo, {16, 24}, page);
    auto* memo = qobject_cast<TMMemo*>(made);
    ASSERT_NE(memo, nullptr);
    // The unequal sides let the size check below notice swapped width and height; pixel (3, 2) is
    // the centre of a 7 by 5 image.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    memo->comments.GraphicComment = TPicture::fromImage(picture);

    const std::unique_ptr<QMimeData> data(objectTransferData({memo}));
    EXPECT_TRUE(data->hasFormat(objectBlocksMimeType));
    EXPECT_TRUE(data->text().startsWith("object " + memo->objectName()));

    QWidget scratch;
    QList<QWidget*> read;
    ASSERT_NO_THROW(read = readTransferredObjects(data.get(), scratch));
    ASSERT_EQ(read.size(), 1);
    auto* copy = qobject_cast<TMMemo*>(read[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parentWidget(), &scratch);
    EXPECT_EQ(copy->pos(), QPoint(memo->pos()));
    EXPECT_EQ(copy->comments.GraphicComment.image().size(), QSize(7, 5));
    EXPECT_EQ(copy->comments.GraphicComment.image().pixelColor(3, 2), QColor(Qt::darkCyan));

    // Plain text alone has no pictures, but its blocks still read.
    QMimeData plain;
    plain.setText(data->text());
    read.clear();
    ASSERT_NO_THROW(read = readTransferredObjects(&plain, scratch));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(kindOf(*read[0]), kindMemo);
}

TEST(ObjectTransfer, DataThatIsNoObjectsIsRefusedAndLeavesNothing)
{
    QWidget scratch;
    QMimeData words;
    words.setText("some words");
    EXPECT_FALSE(mayHoldObjects(&words));
    EXPECT_THROW(readTransferredObjects(&words, scratch), TProjectError);
    QMimeData broken;
    broken.setData(objectBlocksMimeType, "\x01\x02");
    EXPECT_THROW(readTransferredObjects(&broken, scratch), TProjectError);
    QMimeData halfBad;
    // The first block is well formed and the second fails on Left, so a reader that created
    // objects as it went and stopped there would leave Label1 in scratch. The child check at the
    // end covers that.
    halfBad.setText("object Label1: TMLabel\r\n  Left = 8\r\nend\r\n"
                    "object Label2: TMLabel\r\n  Left = what\r\nend\r\n");
    EXPECT_THROW(readTransferredObjects(&halfBad, scratch), TProjectError);
    EXPECT_TRUE(scratch.findChildren<QWidget*>().isEmpty());
}

} // namespace
