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
        } else {
            await navigator.clipboard.writeText(tsv.tekst);
        }
    } catch (greska) {
        return `Kopiranje nije uspelo: ${greska instanceof Error ? greska.message : String(greska)}`;
    }
    return "Kopirano.";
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
    veza.download = `postupak.${nastavak}`;
    document.body.append(veza);
    veza.click();
    veza.remove();
    window.setTimeout(() => URL.revokeObjectURL(adresa), 10000);
    return "";
}
