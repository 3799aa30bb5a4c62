#include "window/tabela/TabelaPostupka.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMetaObject>
#include <QMimeData>
#include <QScrollBar>
#include <QStringList>
#include <QTreeWidgetItem>
#include <algorithm>
#include <utility>

#include "izvoz/Html.h"
#include "izvoz/Tsv.h"
#include "prevodi/TekstoviJezgra.h"

#include "window/izgled/Raspored.h"
#include "window/tabela/DelegatPromena.h"
#include "window/tabela/RedPostupka.h"
#include "window/tabela/ZaglavljeTabele.h"

TabelaPostupka::TabelaPostupka(const QFont& fiksniFont, QWidget* roditelj)
    : QTreeWidget(roditelj),
      fiksniFont(fiksniFont),
      delegat(new DelegatPromena(this)),
      fontRedova(fiksniFont),
      kopiraj(new QAction(this)) {
    setObjectName(QStringLiteral("Prikaz"));
    setRootIsDecorated(false);
    // The tree's own header, settings and all, in the cheaper header.
    auto* zaglavlje = new ZaglavljeTabele(this);
    zaglavlje->setSectionsMovable(header()->sectionsMovable());
    zaglavlje->setFirstSectionMovable(header()->isFirstSectionMovable());
    zaglavlje->setDefaultAlignment(header()->defaultAlignment());
    zaglavlje->setHighlightSections(header()->highlightSections());
    setHeader(zaglavlje);

    setItemDelegate(delegat);
    header()->setStretchLastSection(false);
    // The C column is narrower than the style's smallest section.
    header()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::ExtendedSelection);

    kopiraj->setObjectName(QStringLiteral("Kopiraj"));
    kopiraj->setShortcut(QKeySequence::Copy);
    kopiraj->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    kopiraj->setEnabled(false);
    connect(kopiraj, &QAction::triggered, this, &TabelaPostupka::Kopiraj);
    addAction(kopiraj);
    Prevedi();
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TabelaPostupka::JaviRedove);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TabelaPostupka::JaviRedove);
    connect(model(), &QAbstractItemModel::modelReset, this, &TabelaPostupka::JaviRedove);

    tajmer.setInterval(PodrazumevaniInterval);
    connect(&tajmer, &QTimer::timeout, this, &TabelaPostupka::KorakPustanja);
    // Scrolling up by hand lets the view stay where the user put it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int vrednost) {
        if (vrednost < verticalScrollBar()->maximum()) {
            pratiKraj = false;
        }
    });
}

// The tree empties its model while it is destroyed; by then this table is
// gone and must hear nothing of it.
TabelaPostupka::~TabelaPostupka() { disconnect(model(), nullptr, this, nullptr); }

// There is something to copy exactly when a row is shown and no lock holds.
void TabelaPostupka::JaviRedove() {
    const bool ima = topLevelItemCount() > 0 && !zakljucano;
    kopiraj->setEnabled(ima);
    emit ImaRedova(ima);
}

void TabelaPostupka::ZakljucajKopiranje(bool zakljucano) {
    this->zakljucano = zakljucano;
    JaviRedove();
}

void TabelaPostupka::Prevedi() {
    setAccessibleName(tr("Postupak izračunavanja."));
    kopiraj->setText(tr("&Kopiraj"));
    QTreeWidgetItem* zaglavlje = headerItem();
    for (int i = 0; i < naslovi.size(); ++i) {
        zaglavlje->setText(i, prevodi::Prevedi(naslovi.at(i).toStdString()));
    }
    // Every row shown is a RedPostupka: the table makes no other.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (auto* red = dynamic_cast<RedPostupka*>(topLevelItem(i))) {
            red->Prevedi();
        }
    }
}

void TabelaPostupka::changeEvent(QEvent* dogadjaj) {
    if (dogadjaj->type() == QEvent::LanguageChange) {
        Prevedi();
    }
    QTreeWidget::changeEvent(dogadjaj);
}

void TabelaPostupka::IsprazniTabelu() {
    clear();
    setColumnCount(0);
}

void TabelaPostupka::DodajKolone(std::int32_t vel, bool mnozenje, VrstaKolona vrsta) {
    struct Kolona {
        QString naslov;
        int sirina;
        Qt::Alignment poravnanje;
    };
    const Qt::Alignment levo = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment sredina = Qt::AlignHCenter | Qt::AlignVCenter;
    constexpr int SirinaBita = 12;
    const int registar = SirinaBita * vel;
    // Booth's M and A have a guard bit; the non-restoring M and A a sign and
    // a guard bit above the magnitude's vel - 1.
    const int siri = vrsta == VrstaKolona::Butove            ? registar + SirinaBita
                     : vrsta == VrstaKolona::BezRestauracije ? registar + 2 * SirinaBita
                                                             : registar;
    QList<Kolona> kolone{{QStringLiteral("Br."), 30, levo}, {QStringLiteral("M"), siri, sredina}};
    if (mnozenje && vrsta != VrstaKolona::Butove) {
        kolone.append({QStringLiteral("C"), 22, sredina});
    }
    kolone.append({QStringLiteral("A"), siri, sredina});
    kolone.append({QStringLiteral("P"), registar, sredina});
    if (vrsta == VrstaKolona::Butove) {
        kolone.append({QStringLiteral("P-1"), 30, sredina});
    }
    // A remainder shows the division's rows, whose comments need the room;
    // so does Booth's arithmetic shift.
    kolone.append({QStringLiteral("Komentar"),
                   vrsta == VrstaKolona::Butove ? 260
                   : mnozenje                   ? 200
                                                : 500,
                   levo});

    // The same columns as before, in their places, are kept and only given
    // their widths again: made anew, every column is resized, and the view
    // paints everything a second time after its first paint.
    QList<QString> noviNaslovi;
    for (const Kolona& kolona : kolone) {
        noviNaslovi.append(kolona.naslov);
    }
    if (noviNaslovi == naslovi && columnCount() == kolone.size() && !header()->sectionsMoved()) {
        clear();
    } else {
        IsprazniTabelu();
        setColumnCount(static_cast<int>(kolone.size()));
    }
    QTreeWidgetItem* zaglavlje = headerItem();
    sirinePri100.clear();
    naslovi.clear();
    for (int i = 0; i < kolone.size(); ++i) {
        naslovi.append(kolone[i].naslov);
        zaglavlje->setText(i, prevodi::Prevedi(kolone[i].naslov.toStdString()));
        zaglavlje->setTextAlignment(i, kolone[i].poravnanje);
        sirinePri100.append(kolone[i].sirina);
        setColumnWidth(i, Raspored::Skaliraj(kolone[i].sirina, uvecanje));
    }
}

void TabelaPostupka::PostaviUvecanje(int procenat) {
    uvecanje = procenat;
    fontRedova = Raspored::Skaliraj(fiksniFont, uvecanje);
    for (int i = 0; i < sirinePri100.size(); ++i) {
        setColumnWidth(i, Raspored::Skaliraj(sirinePri100[i], uvecanje));
    }
    // Every row shown is a RedPostupka: the table makes no other.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (auto* red = dynamic_cast<RedPostupka*>(topLevelItem(i))) {
            red->PromeniFont(fontRedova);
        }
    }
}

void TabelaPostupka::PrikaziPostupak(std::vector<postupak::Celije> redovi,
                                     std::vector<postupak::Celije> oznake, bool potpuniKomplement,
                                     bool celokupanIspis) {
    tajmer.stop();
    PostupakZaPrikaz = std::move(redovi);
    OznakePostupka = std::move(oznake);
    OznakePostupka.resize(PostupakZaPrikaz.size());
    this->potpuniKomplement = potpuniKomplement;
    BrojacIspisa = 0;
    Pr(celokupanIspis);
    // Laid out now, the rows let the scroll bars appear before the first
    // paint, which then draws the table once, scrolled to its last row.
    executeDelayedItemsLayout();
    emit StanjePromenjeno();
}

void TabelaPostupka::Sledeci() {
    tajmer.stop();
    Pr(false);
    emit StanjePromenjeno();
}

void TabelaPostupka::Prethodni() {
    tajmer.stop();
    if (BrojacIspisa > 1 && topLevelItemCount() > 1) {
        --BrojacIspisa;
        delete takeTopLevelItem(topLevelItemCount() - 1);
        PrikaziNajnoviji(true);
        emit KorakPrikazan();
    }
    emit StanjePromenjeno();
}

void TabelaPostupka::Pusti() {
    if (PreostaloRedova() == 0) {
        return;
    }
    tajmer.start();
    KorakPustanja();
}

void TabelaPostupka::Zaustavi() {
    if (tajmer.isActive()) {
        tajmer.stop();
        emit StanjePromenjeno();
    }
}

void TabelaPostupka::KorakPustanja() {
    Pr(false);
    if (PreostaloRedova() == 0) {
        tajmer.stop();
    }
    emit StanjePromenjeno();
}

void TabelaPostupka::IspustiPostupak() {
    tajmer.stop();
    PostupakZaPrikaz.clear();
    OznakePostupka.clear();
    BrojacIspisa = 0;
    emit StanjePromenjeno();
}

std::int32_t TabelaPostupka::PreostaloRedova() const {
    return static_cast<std::int32_t>(PostupakZaPrikaz.size()) - BrojacIspisa;
}

QString TabelaPostupka::TekstBrojaca() const {
    if (PostupakZaPrikaz.empty()) {
        return {};
    }
    return tr("Korak %1 od %2").arg(BrojacIspisa - 1).arg(PostupakZaPrikaz.size() - 1);
}

QString TabelaPostupka::OpisReda(int vrsta) const {
    const QTreeWidgetItem* red = topLevelItem(vrsta);
    const int kolona = columnCount();
    if (red == nullptr || kolona < 2) {
        return {};
    }
    QStringList delovi;
    for (int i = 1; i + 1 < kolona; ++i) {
        if (!red->text(i).isEmpty()) {
            delovi << QStringLiteral("%1 %2").arg(headerItem()->text(i), red->text(i));
        }
    }
    QString komentar = red->text(kolona - 1).trimmed();
    // The sentence ends with its own full stop.
    if (komentar.endsWith(QLatin1Char('.'))) {
        komentar.chop(1);
    }
    if (!komentar.isEmpty()) {
        delovi << komentar;
    }
    return tr("Red %1: %2.").arg(red->text(0), delovi.join(QStringLiteral(", ")));
}

void TabelaPostupka::Pr(bool celokupanIspis) {
    const auto zaPrikaz = static_cast<std::int32_t>(PostupakZaPrikaz.size());
    if (BrojacIspisa >= zaPrikaz) {
        return;
    }
    QList<QTreeWidgetItem*> vrste;
    do {
        const auto i = static_cast<std::size_t>(BrojacIspisa);
        vrste.append(
            new RedPostupka(PostupakZaPrikaz[i], OznakePostupka[i], fontRedova, potpuniKomplement));
        ++BrojacIspisa;
    } while (celokupanIspis && BrojacIspisa < zaPrikaz);
    addTopLevelItems(vrste);
    PrikaziNajnoviji(!celokupanIspis);
    if (!celokupanIspis) {
        emit KorakPrikazan();
    }

    if (!celokupanIspis && BrojacIspisa == zaPrikaz) {
        tajmer.stop();
        emit StanjePromenjeno();
        emit PoslednjiKorakIspisan();
    }
}

void TabelaPostupka::PrikaziNajnoviji(bool korakPoKorak) {
    QTreeWidgetItem* poslednji = topLevelItem(topLevelItemCount() - 1);
    if (poslednji == nullptr) {
        return;
    }
    if (korakPoKorak) {
        // The current index, not a selection: copying with nothing selected
        // still takes every row. Without auto-scroll the view keeps its
        // horizontal position instead of jumping to the first column.
        const bool autoSkrol = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(indexFromItem(poslednji), QItemSelectionModel::NoUpdate);
        setAutoScroll(autoSkrol);
    }
    pratiKraj = true;
    // The rows just added or removed are laid out later, together, and
    // before the view paints: a queued call comes before the paint Qt has
    // asked for, while the view's own delayed layout would come after it
    // and paint everything again. The scroll follows in updateGeometries.
    scheduleDelayedItemsLayout();
    if (!rasporedZakazan) {
        rasporedZakazan = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                rasporedZakazan = false;
                executeDelayedItemsLayout();
            },
            Qt::QueuedConnection);
    }
}

proracun::Izvestaj TabelaPostupka::ZaKopiranje() const {
    proracun::Izvestaj izvestaj;
    for (const QString& naslov : naslovi) {
        izvestaj.zaglavlja.push_back(naslov.toStdString());
    }
    // The number, the registers and the comment: the register fields between.
    izvestaj.brojPolja = std::max(columnCount() - 2, 0);

    // The rows on screen are the first ones stored (see the class comment).
    const int prikazano = std::min(topLevelItemCount(), static_cast<int>(PostupakZaPrikaz.size()));
    std::vector<int> izabrani;
    for (const QModelIndex& indeks : selectionModel()->selectedRows()) {
        if (indeks.row() < prikazano) {
            izabrani.push_back(indeks.row());
        }
    }
    std::sort(izabrani.begin(), izabrani.end());
    if (izabrani.empty()) {
        for (int i = 0; i < prikazano; ++i) {
            izabrani.push_back(i);
        }
    }
    for (const int i : izabrani) {
        izvestaj.redovi.push_back(PostupakZaPrikaz[static_cast<std::size_t>(i)]);
        izvestaj.oznake.push_back(OznakePostupka[static_cast<std::size_t>(i)]);
    }
    return prevodi::Prevedi(izvestaj);
}

void TabelaPostupka::Kopiraj() const {
    const proracun::Izvestaj izvestaj = ZaKopiranje();
    auto* podaci = new QMimeData;
    podaci->setText(QString::fromStdString(izvoz::Tsv(izvestaj)));
    podaci->setHtml(QString::fromStdString(izvoz::HtmlTabela(izvestaj)));
    QGuiApplication::clipboard()->setMimeData(podaci);
}

QModelIndex TabelaPostupka::moveCursor(CursorAction kretanje, Qt::KeyboardModifiers modifikatori) {
    const QModelIndex tekuci = currentIndex();
    if ((kretanje == MoveLeft || kretanje == MoveRight) && tekuci.isValid()) {
        const int korak = kretanje == MoveLeft ? -1 : 1;
        for (int kolona = header()->visualIndex(tekuci.column()) + korak;
             kolona >= 0 && kolona < header()->count(); kolona += korak) {
            const int logicka = header()->logicalIndex(kolona);
            if (!isColumnHidden(logicka)) {
                return tekuci.siblingAtColumn(logicka);
            }
        }
        return tekuci;
    }
    return QTreeWidget::moveCursor(kretanje, modifikatori);
}

void TabelaPostupka::currentChanged(const QModelIndex& tekuci, const QModelIndex& prethodni) {
    if (hasFocus()) {
        QTreeWidget::currentChanged(tekuci, prethodni);
        return;
    }
    // The tree's own handler would announce the new cell as focused, so the
    // view's is called past it.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    QAbstractItemView::currentChanged(tekuci, prethodni);
    viewport()->update();
}

void TabelaPostupka::keyPressEvent(QKeyEvent* dogadjaj) {
    if (dogadjaj->matches(QKeySequence::Copy)) {
        if (kopiraj->isEnabled()) {
            Kopiraj();
        }
        dogadjaj->accept();
        return;
    }
    QTreeWidget::keyPressEvent(dogadjaj);
}

void TabelaPostupka::updateGeometries() {
    QTreeWidget::updateGeometries();
    if (pratiKraj) {
        QScrollBar* traka = verticalScrollBar();
        traka->setValue(traka->maximum());
    }
}
