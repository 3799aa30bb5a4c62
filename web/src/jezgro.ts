// The program's core as the WebAssembly module gives it (aritmetika_jezgro.js,
// loaded before this script): plain objects in, plain objects out.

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
    zaglavlja: string[];
    redovi: string[][];
    oznake: string[][];
    brojPolja: number;
}

// A task as the form holds it, every value a text.
interface Zadatak {
    zapis: string;
    bita: string;
    a: string;
    op: string;
    b: string;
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
}

interface Jezgro {
    izracunaj(zadatak: Zadatak): Izvestaj | Neuspeh;
    // format: "tekst", "tsv", "csv", "md", "html", "tex", or "tabela" for the
    // clipboard's HTML table; redova: the first rows only, all when negative.
    zapisi(format: string, zadatak: Zadatak, redova: number): { tekst: string } | Neuspeh;
    vezba(zadatak: Zadatak): OpisVezbe | Neuspeh;
    proveri(zadatak: Zadatak, red: number, unos: { registri: string[]; komentar: string }): ProveraReda | Neuspeh;
    informacije(zapis: string, bita: string): string[];
    poruke(): { mnozenjeUPotpunomKomplementu: Poruka; poslednjiKorak: Poruka };
}

declare function NapraviJezgro(): Promise<Jezgro>;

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
