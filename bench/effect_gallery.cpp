// Writes one picture per effect setting of the text objects (effect labels,
// link labels, texts, scrolling texts) into a folder, for a person to look at.
//
//   effect-gallery FOLDER
#include "objects/alabel_object.h"
#include "objects/alink_label_object.h"
#include "objects/scroll_text_object.h"
#include "objects/text_object.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

// Saves what the widget shows as NAME.png; counts the pictures that could not
// be written.
class TGallery {
public:
    explicit TGallery(const QString& folder)
        : m_folder(folder)
    {
    }

    // The widget need not have been shown: grab lays it out and renders it into a pixmap. A failed
    // write is reported and counted but does not stop the run, so the remaining pictures are still
    // made and main turns the count into the exit code.
    void save(QWidget& widget, const QString& name)
    {
        // The name is the only thing that tells pictures apart, so a name used twice silently
        // replaces the earlier picture.
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        if (widget.grab().save(path))
            return;
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++m_failures;
    }

    int failures() const { return m_failures; }

private:
    // Only joins names to the folder's path and creates nothing, so main makes the folder before
    // the first save.
    QDir m_folder;
    int m_failures = 0;
};

// Orange and purple stripes, 6 x 6 pixels.
TPicture stripes()
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(QColor(255, 140, 0));
    // Columns 0 to 2 turn purple and 3 to 5 stay orange, so tiles side by side give stripes 3
    // pixels wide. The painter is a temporary that ends with this statement, before the picture is
    // made from the image.
    QPainter(&image).fillRect(0, 0, 3, 6, QColor(120, 0, 160));
    return TPicture::fromImage(image);
}

// A 40 x 24 picture: a green field with a white diagonal.
TPicture field()
{
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(QColor(40, 150, 60));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 3));
    // The sides and the slanted line make scaling visible: stretched over a whole 240 x 64 label,
    // the picture grows 6 times in width but only about 2.7 times in height, which flattens the
    // diagonal.
    painter.drawLine(0, 0, 40, 24);
    return TPicture::fromImage(image);
}

using TLabelSetting = std::function<void(TMALabel&)>;

// The name becomes part of the file name, so it must be unique in its table and valid in a path.
// The function receives a label that prepare has already set up and changes only what the picture
// is about.
struct TGalleryEntry {
    const char* name;
    TLabelSetting apply;
};

// The first entry changes nothing and gives the picture to compare the others with. The table is
// built during static initialisation, but stripes and field are called inside the functions, so
// they run only when main has created the application.
const TGalleryEntry labelEntries[] = {
    {"default", [](TMALabel&) {}},
    {"quality_high", [](TMALabel& l) { l.Effect.Quality = aqHigh; }},
    {"quality_normal", [](TMALabel& l) { l.Effect.Quality = aqNormal; }},
    {"quality_low", [](TMALabel& l) { l.Effect.Quality = aqLow; }},
    {"quality_none", [](TMALabel& l) { l.Effect.Quality = aqNone; }},
    {"alpha_40", [](TMALabel& l) { l.Effect.FontEffect.Alpha = 40; }},
    {"blur_15", [](TMALabel& l) { l.Effect.FontEffect.Blur = 15; }},
    {"angle_20", [](TMALabel& l) { l.Effect.FontEffect.Angle = 20; }},
    {"angle_180", [](TMALabel& l) { l.Effect.FontEffect.Angle = 180; }},
    {"noise_90", [](TMALabel& l) { l.Effect.FontEffect.Noise = 90; }},
    {"spray_20", [](TMALabel& l) { l.Effect.FontEffect.Spray = 20; }},
    {"outline", [](TMALabel& l) { l.Effect.FontEffect.Outline = true; }},
    {"horz_mirror", [](TMALabel& l) { l.Effect.FontEffect.HorzMirror = true; }},
    {"vert_mirror", [](TMALabel& l) { l.Effect.FontEffect.VertMirror = true; }},
    {"shadow_off", [](TMALabel& l) { l.Effect.FontEffect.Shadow.Enabled = false; }},
    {"shadow_red_far",
     [](TMALabel& l) {
         // Shadow blur is 0 here so that colour and offset can be judged on a hard edge;
         // shadow_blur_30 shows the blur by itself.
         auto& s = l.Effect.FontEffect.Shadow;
         s.Color = clRed;
         s.OffsetX = 6;
         s.OffsetY = -4;
         s.Blur = 0;
     }},
    {"shadow_blur_30", [](TMALabel& l) { l.Effect.FontEffect.Shadow.Blur = 30; }},
    {"shadow_alpha_25", [](TMALabel& l) { l.Effect.FontEffect.Shadow.Alpha = 25; }},
    {"texture_tiled",
     [](TMALabel& l) {
         l.Effect.FontEffect.Texture = {true, tmTiled, stripes()};
     }},
    {"texture_stretched",
     [](TMALabel& l) {
         l.Effect.FontEffect.Texture = {true, tmStretched, field()};
     }},
    {"texture_center",
     [](TMALabel& l) {
         l.Effect.FontEffect.Texture = {true, tmCenter, field()};
     }},
    {"texture_normal",
     [](TMALabel& l) {
         l.Effect.FontEffect.Texture = {true, tmNormal, field()};
     }},
    {"transparent", [](TMALabel& l) { l.Effect.Transparent = true; }},
    {"back_colour", [](TMALabel& l) { l.Effect.BackColor = clSkyBlue; }},
    {"background_tiled",
     [](TMALabel& l) { l.Effect.BackGround = field(), l.Effect.BackGroundMode = bmTiled; }},
    {"background_stretched",
     [](TMALabel& l) { l.Effect.BackGround = field(), l.Effect.BackGroundMode = bmStretched; }},
    {"background_center",
     [](TMALabel& l) { l.Effect.BackGround = field(), l.Effect.BackGroundMode = bmCenter; }},
    {"background_normal",
     [](TMALabel& l) { l.Effect.BackGround = field(), l.Effect.BackGroundMode = bmNormal; }},
    {"border_12", [](TMALabel& l) { l.Border = 12; }},
    {"right_bottom", [](TMALabel& l) { l.Effect.Alignment = 1, l.Effect.Layout = 2; }},
    {"centre_centre", [](TMALabel& l) { l.Effect.Alignment = 2, l.Effect.Layout = 1; }},
    {"absurd",
     [](TMALabel& l) {
         // Values far outside a sensible range, negative and huge, go through the same steps as
         // the ordinary ones. The gallery only notices whether a picture could be written; whether
         // it looks acceptable is for the viewer to decide.
         auto& e = l.Effect.FontEffect;
         e.Blur = -40;
         e.Alpha = 10000;
         e.Spray = 5000;
         e.Noise = -3;
         e.Shadow.OffsetX = 100000;
         l.Border = -9;
     }},
};

// A style gets a picture only if it is listed here; nothing derives the list from the enumeration.
const TGradualStyle gradientStyles[] = {gsLeftToRight, gsRightToLeft, gsTopToBottom,
                                        gsBottomToTop, gsCenterToLR,  gsCenterToTB};

// A 240 x 64 label on white with a 28-point bold caption.
void prepare(TMALabel& label)
{
    // These are starting values that an entry may override, since its function runs afterwards:
    // right_bottom replaces Layout 1 with 2, while centre_centre sets the 1 that is already there
    // and differs from the default only in Alignment.
    label.resize(240, 64);
    label.Font.setSize(28);
    label.Font.Style = fsBold;
    label.Font.Color = clNavy;
    label.Effect.Transparent = false;
    label.Effect.Layout = 1;
    label.setCaption(QStringLiteral("Quillmere"));
}

void writeLabelSettings(TGallery& gallery)
{
    // Each entry gets a new label, so no setting leaks into the next picture. Loaded is called
    // after the last setting and before the picture is taken; a new setting belongs before it.
    for (const TGalleryEntry& entry : labelEntries) {
        TMALabel label;
        prepare(label);
        entry.apply(label);
        label.Loaded();
        gallery.save(label, QStringLiteral("alabel_") + QLatin1String(entry.name));
    }
    for (const TGradualStyle style : gradientStyles) {
        TMALabel label;
        prepare(label);
        label.Effect.FontEffect.Gradual = {true, style, clYellow, clRed};
        label.Loaded();
        // The number is the enumerator's value, not its position in gradientStyles: reordering the
        // array keeps the file names, renumbering the enumeration changes them.
        gallery.save(label, QStringLiteral("alabel_gradient_%1").arg(static_cast<int>(style)));
    }
}

void writeLinkLabelHover(TGallery& gallery)
{
    TMALinkLabel link;
    link.resize(200, 40);
    link.Effect.Transparent = false;
    // The hot picture is taken straight after the enter event, with no event loop running in
    // between in which a gradual change could proceed.
    link.HotLink.Fade = false;
    link.HotLink.BackColor = clCream;
    link.HotLink.FontEffect.Gradual = {true, gsTopToBottom, clBlue, clAqua};
    // Must come before the event, because both pictures use the same widget and no leave event
    // takes it back to rest.
    gallery.save(link, QStringLiteral("alinklabel_resting"));
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    // sendEvent returns after the widget has handled the event, so the next save shows the result.
    // A posted event would wait for an event loop that this program never starts.
    QCoreApplication::sendEvent(&link, &enter);
    gallery.save(link, QStringLiteral("alinklabel_hot"));
}

void writeTextAndScrollText(TGallery& gallery)
{
    const QStringList lines = {QStringLiteral("The first line is long enough to wrap."),
                               QStringLiteral("Second"), QStringLiteral("Third line")};
    struct TTextEntry {
        const char* name;
        std::function<void(TMText&)> apply;
    };
    // The first entry leaves the settings alone, so its name holds only while WordWrap is on by
    // default.
    const TTextEntry textEntries[] = {
        {"wrapped", [](TMText&) {}},
        {"unwrapped", [](TMText& t) { t.Text.WordWrap = false; }},
        {"row_pitch_12", [](TMText& t) { t.Text.RowPitch = 12; }},
        {"centred_border", [](TMText& t) { t.Text.Alignment = 2, t.Border = 16; }},
        {"right_outline",
         [](TMText& t) { t.Text.Alignment = 1, t.Text.FontEffect.Outline = true; }},
    };
    for (const TTextEntry& entry : textEntries) {
        TMText text;
        text.resize(200, 160);
        text.Text.Transparent = false;
        text.Text.Lines = lines;
        entry.apply(text);
        text.Loaded();
        gallery.save(text, QStringLiteral("text_") + QLatin1String(entry.name));
    }
    // One object passes through three states, so the order of saves and advances matters: the
    // pictures show it after zero, one and two calls of advance. Without an event loop no timer
    // can move the text in between.
    TMScrollText scroll;
    scroll.resize(200, 120);
    scroll.Lines = lines;
    scroll.Fade = true;
    scroll.FadeHeight = 30;
    scroll.HeadSpace = 20;
    scroll.Effect.BackColor = clBlack;
    scroll.Font.Color = clYellow;
    scroll.design.DDesign = true;
    scroll.DStep = 15;
    scroll.Loaded();
    gallery.save(scroll, QStringLiteral("scrolltext_0"));
    scroll.advance();
    gallery.save(scroll, QStringLiteral("scrolltext_1"));
    scroll.advance();
    gallery.save(scroll, QStringLiteral("scrolltext_2"));
}

} // namespace

int main(int argc, char** argv)
{
    // The pictures are the widgets' own drawing; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    QApplication application(argc, argv);
    // Checked after the constructor because QApplication removes the options it knows: with
    // "-style fusion out" argc drops from 4 to 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: effect-gallery FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds for an existing folder, so a repeated run overwrites its pictures.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not make the folder %s\n", argv[1]);
        return 1;
    }
    TGallery gallery(folder);
    writeLabelSettings(gallery);
    writeLinkLabelHover(gallery);
    writeTextAndScrollText(gallery);
    return gallery.failures() == 0 ? 0 : 1;
}
