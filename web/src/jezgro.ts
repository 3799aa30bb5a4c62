// The program's core as the WebAssembly module gives it (aritmetika_jezgro.js,
// loaded before this script): plain objects in, plain objects out. The page
// holds it through PrevodeceJezgro, which gives every text of the core in
// the language in force (PostaviJezik) at the time of the call: after a
// change of language a caller runs again what it shows.

interface Poruka {
    tekst: string;
    naslov: string;
}

// A message instead of a result; polje is the operand it belongs beside.
interface Neuspeh {
    poruka: Poruka;
    polje: "" | "A" | "B";
}

// A run's panel lines and table: every row has a cell per header, cells 1 to
// brojPolja are registers, and oznake holds "1" at every bit a row changed.
interface Izvestaj {
    panel: string[];
    // Each panel line's parts, [name, value, bits], and the template they
    // fill (%1 the name, %2 the value, %3 the bits): the panel in another
    // language is made from them, never from its lines.
    delovi: string[][];
    sablonPanela: string;
    zaglavlja: string[];
    redovi: string[][];
    oznake: string[][];
    brojPolja: number;
    // What the writers name it by: the document's title and language tag,
    // the workbook's sheet.
    naslov?: string;
    jezik?: string;
    imeLista?: string;
}

// A task as the form holds it, every value a text; but and
// bezRestauracije "da" where the algorithm is checked.
interface Zadatak {
    zapis: string;
    bita: string;
    a: string;
    op: string;
    b: string;
    but?: string;
    bezRestauracije?: string;
}

// What the exercise asks of each row: the registers' names and widths,
// which registers each row shows as bits, which it changes, its comment.
interface OpisVezbe {
    komentari: string[];
    imena: string[];
    sirine: number[];
    // M's bits: M never changes, so the row being filled shows it as text.
    m: string;
    prikazuje: boolean[][];
    menjaju: string[][];
    komentar: string[];
    // Why each row's step is the one it is ("jer je P0 = 1.").
    razlog: string[];
}

// The checker's verdict on a row: per register "1" at each wrong bit
// (empty for a "*" left as it is), the wrong registers' names, the named
// slip; a message for each text shorter than its register, which stops the
// check ("A ima 7 bitova, upisano je 3.").
interface ProveraReda {
    pogresniBitovi: string[];
    pogresni: string[];
    komentarTacan: boolean;
    poruka: string;
    tacan: boolean;
    kratki: string[];
    // The exercise's words for the row ("Netačno. Pogrešan je A (bit 0).").
    reci: string;
}

// A text of the core (the exercise's templates, the comments, the
// reasons) in the language in force, given its Serbian Latin source; with
// broj, a text with a count (%n) in its form for broj.
type PrevodilacJezgra = (izvor: string, broj?: number) => string;

// What the row being filled holds: the registers' names and widths, which
// the student fills in (all but M), M's bits (M never changes), the
// comments to choose from, the row and the procedure's rows.
interface OpisSesije {
    imena: string[];
    sirine: number[];
    trazi: boolean[];
    m: string;
    komentari: string[];
    red: number;
    redova: number;
}

// What a press did: the row became an ordinary one, it was shown, and the
// field to mend first (a register, imena.length for the comment, or -1).
interface OdzivSesije {
    redZavrsen: boolean;
    pokazan: boolean;
    fokus: number;
}

// The exercise's session, which holds every rule of it; the page shows it
// and deletes it when done.
interface SesijaVezbe {
    opis(): OpisSesije;
    proveri(unos: { registri: string[]; komentar: string }): OdzivSesije;
    savet(): OdzivSesije;
    pokazi(): OdzivSesije;
    // Where Enter in register r's field goes; -1 for the comment.
    sledecePolje(registar: number): number;
    // For each register "1" at each wrong bit of the last check.
    oznake(): string[];
    vrsta(): "" | "dobro" | "lose";
    poruka(prevedi: PrevodilacJezgra): string;
    delete(): void;
}

type DugmeSesije = "proveri" | "savet" | "pokazi";

interface Jezgro {
    izracunaj(zadatak: Zadatak): Izvestaj | Neuspeh;
    // format: "tekst", "tsv", "csv", "md", "html", "tex", or "tabela" for the
    // clipboard's HTML table; redova: the first rows only, all when negative.
    zapisi(format: string, zadatak: Zadatak, redova: number): { tekst: string } | Neuspeh;
    vezba(zadatak: Zadatak): OpisVezbe | Neuspeh;
    proveri(zadatak: Zadatak, red: number, unos: { registri: string[]; komentar: string }): ProveraReda | Neuspeh;
    sesija(zadatak: Zadatak): SesijaVezbe | Neuspeh;
    informacije(zapis: string, bita: string, but?: string): string[];
    poruke(): { mnozenjeUPotpunomKomplementu: Poruka; poslednjiKorak: Poruka };
}

// The module itself, texts in Serbian Latin; zapisiPrevedeno writes the
// texts of prevod, the run's report with its texts translated.
interface JezgroModula extends Omit<Jezgro, "proveri" | "sesija" | "informacije"> {
    // Each line as its words (%1 for the number) and its number.
    informacije(zapis: string, bita: string, but: string): [string, string][];
    zapisiPrevedeno(format: string, zadatak: Zadatak, redova: number, prevod: Izvestaj):
        { tekst: string } | Neuspeh;
    proveri(zadatak: Zadatak, red: number, unos: { registri: string[]; komentar: string },
        prevedi: PrevodilacJezgra | undefined): ProveraReda | Neuspeh;
    // The module keeps each session by its number.
    sesija(zadatak: Zadatak): number | Neuspeh;
    zavrsiSesiju(broj: number): void;
    opisSesije(broj: number): OpisSesije;
    pritisni(broj: number, dugme: DugmeSesije, unos: { registri: string[]; komentar: string }): OdzivSesije;
    sledecePolje(broj: number, registar: number): number;
    oznake(broj: number): string[];
    porukaSesije(broj: number, prevedi: PrevodilacJezgra | undefined): { tekst: string; vrsta: "" | "dobro" | "lose" };
}

// The module's session by its number as an object.
function SesijaModula(modul: JezgroModula, broj: number): SesijaVezbe {
    const bezUnosa = { registri: [], komentar: "" };
    const prevodilac = (prevedi: PrevodilacJezgra) => (TrenutniJezik() === "sr-Latn" ? undefined : prevedi);
    return {
        opis: () => modul.opisSesije(broj),
        proveri: (unos) => modul.pritisni(broj, "proveri", unos),
        savet: () => modul.pritisni(broj, "savet", bezUnosa),
        pokazi: () => modul.pritisni(broj, "pokazi", bezUnosa),
        sledecePolje: (registar) => modul.sledecePolje(broj, registar),
        oznake: () => modul.oznake(broj),
        vrsta: () => modul.porukaSesije(broj, undefined).vrsta,
        poruka: (prevedi) => modul.porukaSesije(broj, prevodilac(prevedi)).tekst,
        delete: () => modul.zavrsiSesiju(broj),
    };
}

declare function NapraviJezgro(): Promise<JezgroModula>;

// The core with its texts in the language in force; the module's own in
// Serbian Latin, where they are the source texts.
function PrevodeceJezgro(modul: JezgroModula): Jezgro {
    const latinica = () => TrenutniJezik() === "sr-Latn";
    return {
        izracunaj(zadatak) {
            const ishod = modul.izracunaj(zadatak);
            if (latinica()) {
                return ishod;
            }
            return JeNeuspeh(ishod) ? PrevediNeuspeh(ishod) : PrevediIzvestaj(ishod);
        },
        zapisi(format, zadatak, redova) {
            const ishod = latinica() ? null : modul.izracunaj(zadatak);
            if (ishod === null || JeNeuspeh(ishod)) {
                // The module checks the format first.
                const zapisano = modul.zapisi(format, zadatak, redova);
                return ishod === null || !JeNeuspeh(zapisano) ? zapisano : PrevediNeuspeh(zapisano);
            }
            return modul.zapisiPrevedeno(format, zadatak, redova, PrevediIzvestaj(ishod));
        },
        vezba(zadatak) {
            const opis = modul.vezba(zadatak);
            if (latinica()) {
                return opis;
            }
            return JeNeuspeh(opis) ? PrevediNeuspeh(opis) : PrevediOpisVezbe(opis);
        },
        proveri(zadatak, red, unos) {
            let komentar = unos.komentar;
            if (komentar !== "") {
                const opis = modul.vezba(zadatak);
                komentar = JeNeuspeh(opis) ? komentar : KomentarJezgra(komentar, opis.komentari);
            }
            const provera = modul.proveri(zadatak, red, { registri: unos.registri, komentar },
                latinica() ? undefined : PrevodilacVezbe);
            return latinica() || !JeNeuspeh(provera) ? provera : PrevediNeuspeh(provera);
        },
        sesija(zadatak) {
            const sesija = modul.sesija(zadatak);
            if (typeof sesija === "number") {
                return SesijaModula(modul, sesija);
            }
            return latinica() ? sesija : PrevediNeuspeh(sesija);
        },
        informacije(zapis, bita, but = "") {
            return modul.informacije(zapis, bita, but).map(([sablon, broj]) =>
                PopuniSablon(latinica() ? sablon : Prevedi("TekstInformacija", sablon), [broj]));
        },
        poruke() {
            const poruke = modul.poruke();
            return latinica() ? poruke : {
                mnozenjeUPotpunomKomplementu: PrevediPoruku(poruke.mnozenjeUPotpunomKomplementu),
                poslednjiKorak: PrevediPoruku(poruke.poslednjiKorak),
            };
        },
    };
}

// A message names the field it belongs beside (none for the arithmetic's);
// no result has that.
function JeNeuspeh(ishod: object): ishod is Neuspeh {
    return "polje" in ishod;
}

function PoId<T extends HTMLElement = HTMLElement>(id: string): T {
    const element = document.getElementById(id);
    if (element === null) {
        throw new Error(`the page has no #${id}`);
    }
    return element as T;
}
