/*
 * Tests TGPExtPolygonInfos. Its stream record holds five percentage values and a flag, and
 * out-of-range values are refused on read. The tests also check when each setter pushes its value
 * to the parent outline as a fraction, and that Assign and UpdatePolygon behave differently.
 * Finally, user outlines and fixed forms must keep their parts whatever values they get.
 */
#include "shapes/alter_values.h"

#include "base/filer.h"
#include "shapes/ext_polygon.h"
#include "shapes/tests/form_test_util.h"
#include "shapes/tests/shapes_test_util.h"

#include <gtest/gtest.h>

#include <limits>

using namespace shapes_test;

TEST(AlterValues, RecordOfTheDefaults)
{
    TGPExtPolygonInfos infos;
    const QByteArray bytes = Written([&](TWriter& w) { infos.Write(w); });
    // The default record is five extended values of 20 followed by a true tag, 56 bytes in all.
    EXPECT_EQ(bytes.size(), 56);
    EXPECT_EQ(bytes, Ext(20) + Ext(20) + Ext(20) + Ext(20) + Ext(20) + Bytes({vaTrue}));

    TGPExtPolygonInfos read;
    // The editor's whole range, 0 to 100 percent.
    const QByteArray other = Ext(10) + Ext(0) + Ext(30) + Ext(40.5) + Ext(100) + Bytes({vaFalse});
    ReadFrom(other, [&](TReader& r) { read.Read(r); });
    EXPECT_EQ(read.AltValue(), 10);
    EXPECT_EQ(read.AltValue1(), 0);
    EXPECT_EQ(read.AltValue4(), 100);
    EXPECT_FALSE(read.Symetrisch());
    // A record that was read writes back byte for byte.
    EXPECT_EQ(Written([&](TWriter& w) { read.Write(w); }), other);

    // The editors offer 0 to 100 percent: a record beyond that, at any of
    // the five places, was not made by the program.
    for (const double bad : {-5.0, 150.0, -0.01, 100.01, std::numeric_limits<double>::quiet_NaN()}) {
        // Every bad value is tried at each of the five places in turn. NaN fails as well, because
        // it compares false with both bounds.
        for (int at = 0; at < 5; ++at) {
            SCOPED_TRACE(testing::Message() << bad << " at " << at);
            QByteArray record;
            for (int i = 0; i < 5; ++i)
                record += Ext(i == at ? bad : 20);
            // A fresh object is used for each case, so an earlier failed read cannot affect the
            // next one.
            TGPExtPolygonInfos refused;
            EXPECT_EQ(ReadErrorOf(record + Bytes({vaTrue}), [&](TReader& r) { refused.Read(r); }), InvalidValue);
        }
    }
}

TEST(AlterValues, ChangesReachTheOutlineOnlyInTheirMode)
{
    FormOwner owner(esfRoundRect);
    // The outline starts at 0.1 in all four values, while the infos default to 20 percent.
    TGPExtPolygon outline(&owner, esfRoundRect, 0.1f, 0.1f, 0.1f, 0.1f);
    TGPExtPolygonInfos infos;
    infos.SetParent(&outline);

    // The current value again pushes nothing: the outline keeps 0.1.
    infos.SetAltValue(20);
    EXPECT_EQ(outline.Value1(), 0.1f);
    const auto before = outline.Part(0)->Ps();
    // In symmetric mode, 60 percent becomes 0.6 on every value of the outline; Value1 and Value4
    // are checked.
    infos.SetAltValue(60);
    EXPECT_EQ(outline.Value1(), 0.6f);
    EXPECT_EQ(outline.Value4(), 0.6f);
    // Rebuilt: the new part may reuse the old one's memory, so its start
    // point shows it.
    EXPECT_NE(outline.Part(0)->Ps().X, before.X);
    ExpectNearPoint(outline.Part(0)->Ps(), 0.3, 0);

    // A separate value waits for its mode; switching pushes all four.
    infos.SetAltValue2(40);
    EXPECT_EQ(outline.Value2(), 0.6f);
    infos.SetSymetrisch(false);
    // Leaving symmetric mode pushes the separate values: 20 becomes Value1 = 0.2 and 40 becomes
    // Value2 = 0.4.
    EXPECT_EQ(outline.Value1(), 0.2f);
    EXPECT_EQ(outline.Value2(), 0.4f);
    infos.SetAltValue3(0);
    EXPECT_EQ(outline.Value3(), 0.0f);
    EXPECT_EQ(outline.Value1(), 0.2f);
    // Outside symmetric mode, AltValue no longer reaches the outline, so Value1 stays 0.2.
    infos.SetAltValue(80);
    EXPECT_EQ(outline.Value1(), 0.2f);
    infos.SetSymetrisch(true);
    // Switching back pushes the stored 80 to all four values, so Value3 becomes 0.8.
    EXPECT_EQ(outline.Value3(), 0.8f);

    // NaN always differs.
    infos.SetAltValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(outline.Value1()));
    // The outline is reset to 20, but the stored NaN still differs from a new NaN, so the setter
    // pushes it again.
    outline.SetAlterValues(20);
    infos.SetAltValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(outline.Value2()));
}

TEST(AlterValues, AssignAndUpdatePolygon)
{
    FormOwner owner(esfRectKoncav);
    TGPExtPolygon outline(&owner, esfRectKoncav, 0.2f, 0.2f, 0.2f, 0.2f);
    TGPExtPolygonInfos infos;
    infos.SetParent(&outline);
    TGPExtPolygonInfos source;
    // The setters take values outside 0 to 100 without complaint.
    source.SetAltValue(250);
    source.SetSymetrisch(false);
    source.SetAltValue1(-10);
    infos.Assign(source);
    EXPECT_EQ(infos.Parent(), &outline);
    EXPECT_FALSE(infos.Symetrisch());
    EXPECT_EQ(infos.AltValue(), 250);
    EXPECT_EQ(outline.Value1(), 0.2f);
    // UpdatePolygon pushes the values: -10 percent becomes Value1 = -0.1.
    infos.UpdatePolygon();
    // Values outside 0 to 100 pass unchanged: the top arc bows outwards.
    EXPECT_EQ(outline.Value1(), -0.1f);
    ExpectNearPoint(dynamic_cast<const TGPPolyBezier3Part&>(*outline.Part(0)).SP(), 0.5, -0.05);

    TGPExtPolygonInfos parentless;
    parentless.SetAltValue(5);
    // Without a parent, UpdatePolygon has no outline to change, and the stored value remains 5.
    parentless.UpdatePolygon();
    EXPECT_EQ(parentless.AltValue(), 5);
}

TEST(AlterValues, UserFormsAndFixedFormsKeepTheirOutline)
{
    FormOwner owner;
    TGPExtPolygon user(&owner);
    user.AddLine({0, 0}, {1, 1});
    // A user outline stores the value, here Value2 = 0.5, but keeps its single line part.
    user.SetAlterValues(50);
    EXPECT_EQ(user.Value2(), 0.5f);
    EXPECT_EQ(user.PartCount(), 1);

    for (const TGPExtShapeForm form : {esfEllipse, esfPfeilO, esfZahnrad8, esfKreuz}) {
        TGPExtPolygon fixed(&owner, form, 0.2f, 0.2f, 0.2f, 0.2f);
        const TGPRectF inner = fixed.InnerRect();
        const TGPPointF end = fixed.Part(0)->Pe();
        // Fixed forms must keep the end point of their first part and the X and Height of their
        // inner rectangle after new values.
        fixed.SetAlterValues(70, 10, 90, 30);
        EXPECT_EQ(fixed.Part(0)->Pe(), end) << form;
        EXPECT_EQ(fixed.InnerRect().X, inner.X) << form;
        EXPECT_EQ(fixed.InnerRect().Height, inner.Height) << form;
    }
}
