// The task in the page's address: ?zapis=zn|pk&bita=4|8|16|32&a=..&op=x|/|mod
// &b=..&ispis=ceo|koraci|vezba. The values are outside input: a setting is
// taken only when the form offers it, an operand only as the field's text,
// to be read by the same reader as typed text.

interface IzAdrese {
    zapis?: string;
    bita?: string;
    op?: string;
    ispis?: string;
    a?: string;
    b?: string;
}

const ImenaAdrese: (keyof IzAdrese)[] = ["zapis", "bita", "a", "op", "b", "ispis"];

function ProcitajAdresu(pretraga: string): IzAdrese {
    const parametri = new URLSearchParams(pretraga);
    const izAdrese: IzAdrese = {};
    for (const ime of ImenaAdrese) {
        const vrednost = parametri.get(ime);
        if (vrednost !== null) {
            izAdrese[ime] = vrednost;
        }
    }
    return izAdrese;
}

// Whether the select offers the value (and it may be chosen).
function Nudi(izbor: HTMLSelectElement, vrednost: string | undefined): vrednost is string {
    return vrednost !== undefined &&
        Array.from(izbor.options).some((opcija) => opcija.value === vrednost && !opcija.disabled);
}

// Keeps the address the form's task, so that it can be copied and handed out.
function ZapisiAdresu(vrednosti: Record<string, string>): void {
    const parametri = new URLSearchParams();
    for (const ime of ImenaAdrese) {
        parametri.set(ime, vrednosti[ime] ?? "");
    }
    try {
        history.replaceState(null, "", `?${parametri.toString()}`);
    } catch {
        // Some browsers refuse to change a file's address; the page works on.
    }
}
