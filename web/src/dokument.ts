// The page's own texts in index.html in the language in force. An element
// marked data-tekst has its text as the source, with "&" before the letter
// its access key underlines (<u>), as the window writes it; data-tekst-atributi
// names the attributes whose values are sources. The sources are read once,
// from the Serbian Latin the document is written in.

interface TekstDokumenta {
    element: HTMLElement;
    tekst: string | null;
    atributi: [string, string][];
}

let tekstoviDokumenta: TekstDokumenta[] | null = null;

// The element's text with "&" before the underlined letter.
function TekstSaTasterom(element: HTMLElement): string {
    return Array.from(element.childNodes).map((cvor) =>
        (cvor.nodeName === "U" ? `&${cvor.textContent ?? ""}` : cvor.textContent ?? "")).join("");
}

// Shows the text with the letter after "&" underlined, as the window shows
// its buttons' access keys.
function PostaviTekstSaTasterom(element: HTMLElement, tekst: string): void {
    const mesto = tekst.indexOf("&");
    if (mesto < 0 || mesto + 1 >= tekst.length) {
        element.textContent = tekst;
        return;
    }
    const u = document.createElement("u");
    u.textContent = tekst[mesto + 1];
    element.replaceChildren(...[tekst.slice(0, mesto), u, tekst.slice(mesto + 2)].filter((deo) => deo !== ""));
}

// The access key the element's text underlines, in lower case; none without one.
function TasterTeksta(element: HTMLElement): string {
    return element.querySelector("u")?.textContent?.toLowerCase() ?? "";
}

function ProcitajTekstoveDokumenta(): TekstDokumenta[] {
    const elementi = document.querySelectorAll<HTMLElement>("[data-tekst], [data-tekst-atributi]");
    return Array.from(elementi).map((element) => ({
        element,
        tekst: element.hasAttribute("data-tekst") ? TekstSaTasterom(element) : null,
        atributi: (element.dataset.tekstAtributi ?? "").split(" ").filter((ime) => ime !== "")
            .map((ime): [string, string] => [ime, element.getAttribute(ime) ?? ""]),
    }));
}

// Every text of the document, and its lang, in the language in force.
function PrevediDokument(): void {
    tekstoviDokumenta ??= ProcitajTekstoveDokumenta();
    for (const { element, tekst, atributi } of tekstoviDokumenta) {
        if (tekst !== null) {
            PostaviTekstSaTasterom(element, Tekst(tekst));
        }
        for (const [ime, izvor] of atributi) {
            element.setAttribute(ime, Tekst(izvor));
        }
    }
    document.documentElement.lang = TrenutniJezik();
}

// The Serbian keyboard, key by key: the Latin layout's letter and the
// Cyrillic layout's on the same key, as the window has it.
const CirilicaNaTasteru: Record<string, string> = Object.fromEntries(
    Array.from("qwertzuiopšđasdfghjklčćžyxcvbnm").map((slovo, i) => [slovo, "љњертзуиопшђасдфгхјклчћжѕџцвбнм"[i]]));

// In Cyrillic with a Latin keyboard layout, Alt and the Latin letter on the
// same key presses the button shown whose access key is the Cyrillic one,
// as the window answers Alt+F with "&Фајл"; none when a button has the
// Latin letter itself.
function LatinicniTasteri(): void {
    document.addEventListener("keydown", (dogadjaj) => {
        if (TrenutniJezik() !== "sr-Cyrl" || !dogadjaj.altKey || dogadjaj.ctrlKey || dogadjaj.metaKey) {
            return;
        }
        const latinica = dogadjaj.key.toLowerCase();
        const cirilica = CirilicaNaTasteru[latinica];
        if (cirilica === undefined) {
            return;
        }
        const prikazana = Array.from(document.querySelectorAll<HTMLButtonElement>("button"))
            .filter((dugme) => dugme.accessKey !== "" && dugme.getClientRects().length > 0);
        const dugme = prikazana.find((d) => d.accessKey === cirilica);
        if (dugme === undefined || prikazana.some((d) => d.accessKey === latinica)) {
            return;
        }
        dogadjaj.preventDefault();
        if (!dugme.disabled) {
            dugme.focus();
            dugme.click();
        }
    });
}
