// Copying the rows shown (tab-separated text and an HTML table, as office
// programs and editors paste them) and saving the whole procedure in the
// command line's formats, all written by the core's own writers.

async function Kopiraj(jezgro: Jezgro, zadatak: Zadatak, redova: number): Promise<string> {
    const tsv = jezgro.zapisi("tsv", zadatak, redova);
    const html = jezgro.zapisi("tabela", zadatak, redova);
    if (JeNeuspeh(tsv) || JeNeuspeh(html)) {
        return JeNeuspeh(tsv) ? tsv.poruka.tekst : (html as Neuspeh).poruka.tekst;
    }
    try {
        if (typeof ClipboardItem !== "undefined" && navigator.clipboard?.write) {
            await navigator.clipboard.write([new ClipboardItem({
                "text/plain": new Blob([tsv.tekst], { type: "text/plain" }),
                "text/html": new Blob([html.tekst], { type: "text/html" }),
            })]);
            return Tekstovi.kopirano;
        }
        if (navigator.clipboard?.writeText) {
            await navigator.clipboard.writeText(tsv.tekst);
            return Tekstovi.kopirano;
        }
    } catch {
        // Refused (no permission, or the page not in front): the old way may still work.
    }
    // A site on plain http has no Clipboard API; the selection of a text
    // area can still be copied, as the text alone.
    return KopirajIzbor(tsv.tekst) ? Tekstovi.kopirano : Tekstovi.kopiranjeNijeUspelo;
}

function KopirajIzbor(tekst: string): boolean {
    const polje = document.createElement("textarea");
    polje.value = tekst;
    polje.readOnly = true;
    polje.setAttribute("aria-hidden", "true");
    polje.tabIndex = -1;
    polje.className = "za-kopiranje";
    const fokus = document.activeElement;
    document.body.append(polje);
    polje.select();
    let kopirano = false;
    try {
        kopirano = document.execCommand("copy");
    } catch {
        kopirano = false;
    }
    polje.remove();
    if (fokus instanceof HTMLElement) {
        fokus.focus();
    }
    return kopirano;
}

function Preuzmi(jezgro: Jezgro, zadatak: Zadatak, dugme: HTMLButtonElement): string {
    const { format = "", nastavak = "", vrsta = "text/plain" } = dugme.dataset;
    const zapisano = jezgro.zapisi(format, zadatak, -1);
    if (JeNeuspeh(zapisano)) {
        return zapisano.poruka.tekst;
    }
    const adresa = URL.createObjectURL(new Blob([zapisano.tekst], { type: `${vrsta};charset=utf-8` }));
    const veza = document.createElement("a");
    veza.href = adresa;
    veza.download = ImePreuzimanja(zadatak, nastavak);
    document.body.append(veza);
    veza.click();
    veza.remove();
    window.setTimeout(() => URL.revokeObjectURL(adresa), 10000);
    return "";
}
