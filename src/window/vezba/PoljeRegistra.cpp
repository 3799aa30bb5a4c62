#include "window/vezba/PoljeRegistra.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCharFormat>
#include <QVariant>
#include <algorithm>

#include "window/prozor/SpisakBitova.h"

namespace {

const char* const ImeMaske = "pogresniBitovi";

// A line edit keeps this much room between its contents' edge and the text.
constexpr int RubTeksta = 2;

}  // namespace

PoljeRegistra::PoljeRegistra(int sirina, QWidget* roditelj) : QLineEdit(roditelj) {
    setMaxLength(sirina);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // An empty or partly typed register is acceptable to the validator too, so completeness has to
    // be asked of Pun. The star can only stand alone.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01]*|\\*")), this));
    setProperty(ImeMaske, QString());
    PostaviPozadinu();
    // textEdited comes from the user's edits and not from setText, so text set by the program
    // leaves the mask as it is.
    connect(this, &QLineEdit::textEdited, this, [this] { OznaciPogresne(QString()); });
}

void PoljeRegistra::OznaciPogresne(const QString& maska) {
    setProperty(ImeMaske, maska);
    NacrtajOznake();
    OpisiPogresne();
}

// The wrong bits in words, as a screen reader reads them on the field:
// bit 0 the last character of the mask, the highest named first.
void PoljeRegistra::OpisiPogresne() {
    const QString maska = Pogresni();
    const qsizetype broj = spisak_bitova::Broj(maska);
    const QString bitovi = spisak_bitova::Nabroj(maska);
    const QString opis = broj == 0   ? QString()
                         : broj == 1 ? tr("Pogrešan je bit %1.").arg(bitovi)
                                     : tr("Pogrešni su bitovi %1.").arg(bitovi);
    if (accessibleDescription() != opis) {
        setAccessibleDescription(opis);
    }
}

QString PoljeRegistra::Pogresni() const { return property(ImeMaske).toString(); }

// With a width of 4, "0101" and "*" are full, "01" is not.
bool PoljeRegistra::Pun() const { return text().size() == maxLength() || text() == u'*'; }

void PoljeRegistra::Poravnaj() {
    QStyleOptionFrame opcije;
    initStyleOption(&opcije);
    const QRect sadrzaj = style()->subElementRect(QStyle::SE_LineEditContents, &opcije, this);
    const int registar = fontMetrics().horizontalAdvance(QString(maxLength(), u'0'));
    // The margin centres the full width, not the text typed so far, so digits stay in place while
    // typing. Contents 100 wide and a register of 72 give (100 - 4 - 72) / 2 = 12; a field too
    // narrow gives 0.
    const int levo = std::max(0, (sadrzaj.width() - 2 * RubTeksta - registar) / 2);
    if (textMargins().left() != levo) {
        setTextMargins(levo, 0, 0, 0);
    }
}

void PoljeRegistra::resizeEvent(QResizeEvent* dogadjaj) {
    QLineEdit::resizeEvent(dogadjaj);
    Poravnaj();
}

void PoljeRegistra::paintEvent(QPaintEvent* dogadjaj) {
    QLineEdit::paintEvent(dogadjaj);
    if (Pun()) {
        return;
    }
    QStyleOptionFrame opcije;
    initStyleOption(&opcije);
    const QRect sadrzaj = style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opcije, this)
                              .marginsRemoved(textMargins());
    const QFontMetrics mere = fontMetrics();
    // The underscores start where the typed text ends: "010" in a field of 8 is followed by five
    // of them. They are painted over the finished line edit and never enter text().
    const int x = sadrzaj.x() + RubTeksta + mere.horizontalAdvance(text());
    const int y = sadrzaj.y() + (sadrzaj.height() - mere.height() + 1) / 2 + mere.ascent();
    QPainter slikar(this);
    slikar.setPen(palette().color(QPalette::PlaceholderText));
    slikar.drawText(x, y, QString(maxLength() - text().size(), u'_'));
}

QColor PoljeRegistra::BojaGreske(const QPalette& paleta) {
    constexpr int SredinaSvetline = 128;
    // The red is light on a dark base and dark on a light one, to stay readable on both.
    return paleta.color(QPalette::Base).lightness() < SredinaSvetline ? QColor(255, 120, 120)
                                                                      : QColor(190, 0, 0);
}

bool PoljeRegistra::event(QEvent* dogadjaj) {
    const bool rezultat = QLineEdit::event(dogadjaj);
    if (dogadjaj->type() == QEvent::ParentChange) {
        PostaviPozadinu();
    }
    return rezultat;
}

// The field's colours are its parent's, only the field itself in the
// AlternateBase; set again whenever the parent's palette reaches the field.
// A palette set once would keep the colours of its day.
void PoljeRegistra::PostaviPozadinu() {
    QPalette zeljena =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette();
    zeljena.setColor(QPalette::Base, zeljena.color(QPalette::AlternateBase));
    // setPalette sends a PaletteChange, which calls this method again through changeEvent; the
    // comparison ends that loop.
    if (zeljena != palette()) {
        setPalette(zeljena);
    }
}

void PoljeRegistra::changeEvent(QEvent* dogadjaj) {
    QLineEdit::changeEvent(dogadjaj);
    if (dogadjaj->type() == QEvent::PaletteChange) {
        PostaviPozadinu();
    }
    if (dogadjaj->type() == QEvent::PaletteChange || dogadjaj->type() == QEvent::StyleChange) {
        NacrtajOznake();
    }
    if (dogadjaj->type() == QEvent::FontChange || dogadjaj->type() == QEvent::StyleChange) {
        Poravnaj();
    }
    if (dogadjaj->type() == QEvent::LanguageChange) {
        OpisiPogresne();
    }
}

// A line edit formats parts of its text only for an input method, so the
// marks go in as an input method's formats, placed from the cursor.
void PoljeRegistra::NacrtajOznake() {
    const QString maska = Pogresni();
    QTextCharFormat pogresan;
    pogresan.setForeground(BojaGreske(palette()));
    pogresan.setFontUnderline(true);
    pogresan.setFontWeight(QFont::Bold);
    QList<QInputMethodEvent::Attribute> oznake;
    // Mask and text may differ in length; only places present in both are marked.
    const qsizetype duzina = std::min(maska.size(), text().size());
    for (qsizetype i = 0; i < duzina; ++i) {
        if (maska.at(i) == u'1') {
            // Starts count from the cursor: with the cursor at 3, a wrong bit at 0 starts at -3.
            oznake.append({QInputMethodEvent::TextFormat, static_cast<int>(i) - cursorPosition(), 1,
                           pogresan});
        }
    }
    // With no text to insert, the event changes formats alone, and an empty list removes the
    // earlier marks.
    QInputMethodEvent dogadjaj(QString(), oznake);
    QApplication::sendEvent(this, &dogadjaj);
}
