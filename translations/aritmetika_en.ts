<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sr_Latn">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Go forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Go to the parent directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Create a New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Change to list view mode</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Change to detail view mode</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>List of places and bookmarks</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>jezgro</name>
    <message>
        <source>Pocetno stanje</source>
        <translation>Initial state</translation>
    </message>
    <message>
        <source>A = A+M</source>
        <translation>A = A+M</translation>
    </message>
    <message>
        <source>Bez akcije</source>
        <translation>No operation</translation>
    </message>
    <message>
        <source>Pomeranje udesno</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Pomeranje ulevo</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>P0&lt;-1 Oduzimanje uspesno.</source>
        <translation>P0&lt;-1 Subtraction succeeded.</translation>
    </message>
    <message>
        <source>P0&lt;-0 Oduziomanje neuspesno. A ostaje nepromenjen.</source>
        <translation>P0&lt;-0 Subtraction failed: A unchanged.</translation>
    </message>
    <message>
        <source>Oduzimanje A = A-M</source>
        <translation>Subtract A = A-M</translation>
    </message>
    <message>
        <source>Oduzimanje A = A+M</source>
        <translation>Add A = A+M</translation>
    </message>
    <message>
        <source>P0&lt;-1</source>
        <translation>P0&lt;-1</translation>
    </message>
    <message>
        <source>P0&lt;-0. Restauracija sadrzaja A</source>
        <translation>P0&lt;-0. Restore A</translation>
    </message>
    <message>
        <source>Znak deljenika i delioca nije isti P = -P</source>
        <translation>Dividend and divisor signs differ: P = -P</translation>
    </message>
    <message>
        <source>GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!</source>
        <translation>ERROR 001: Overflow when setting the value of an unsigned number.</translation>
    </message>
    <message>
        <source>GRESKA 002: Negativna vrednost neoznacenog broja nije moguca!!!</source>
        <translation>ERROR 002: An unsigned number cannot be negative.</translation>
    </message>
    <message>
        <source>GRESKA 003:Prekoracenje pri sabiranju neoznacenih celih brojeva!!!</source>
        <translation>ERROR 003: Overflow in unsigned integer addition.</translation>
    </message>
    <message>
        <source>GRESKA 004:Umanjilac veci od umanjenika kod oduzimanja neoznacenih brojeva!!!</source>
        <translation>ERROR 004: Subtrahend greater than minuend in unsigned subtraction.</translation>
    </message>
    <message>
        <source>GRESKA 005: Velicina broja zapisanog u obliku Znak i Apsolutna vrednost nemoze da bude manji od 1</source>
        <translation>ERROR 005: The size of a sign-and-magnitude number cannot be less than 1.</translation>
    </message>
    <message>
        <source>GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa neodgovarajuci(prevelik ili premali)!!!</source>
        <translation>ERROR 006: Value out of range for a two&apos;s complement number (too large or too small).</translation>
    </message>
    <message>
        <source>GRESKA 007: Prekoracenje priu sabiranju brojeva u potpunom komplementu.</source>
        <translation>ERROR 007: Overflow in two&apos;s complement addition.</translation>
    </message>
    <message>
        <source>GRESKA 8: Deljenje nulom nije moguce!!!</source>
        <translation>ERROR 8: Division by zero is not possible.</translation>
    </message>
    <message>
        <source>GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!</source>
        <translation>ERROR 009: Overflow in two&apos;s complement division.</translation>
    </message>
</context>
<context>
    <name>proracun</name>
    <message>
        <source>%1 = %2 binarno %3</source>
        <translation>%1 = %2 binary %3</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Br.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Komentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>A nije pravilno unet!!!</source>
        <translation>A is not a valid whole number.</translation>
    </message>
    <message>
        <source>B nije pravilno unet!!!</source>
        <translation>B is not a valid whole number.</translation>
    </message>
    <message>
        <source>Greska Pri unosu broja</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Obaveštenje</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u kasnijim verzijama.</source>
        <translation>Multiplication of two numbers in two&apos;s complement will be added in a later version.</translation>
    </message>
    <message>
        <source>Poslednji korak je ispisan.</source>
        <translation>The last step has been shown.</translation>
    </message>
</context>
</TS>
