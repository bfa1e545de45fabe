<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>Lista słów %1 nie istnieje lub jest uszkodzona.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>Liczba słów musi wynosić od %1 do %2.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>Nie udało się uzyskać liczb losowych od systemu.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>Długość musi wynosić od %1 do %2 znaków.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Wybierz co najmniej jeden rodzaj znaków.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>1 year</source>
        <translation>1 roku</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 lat</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 miesiąca</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 miesięcy</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dnia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godziny</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 godzin</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuty</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundy</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekund</translation>
    </message>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Dodaj jeszcze jedno lub dwa słowa. Nietypowe słowa są lepsze.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Unikaj powtarzających się słów i znaków.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Pojedyncze popularne słowo łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Predictable substitutions like '@' instead of 'a' don't help very much.</source>
        <translation>Przewidywalne zamiany, takie jak „@” zamiast „a”, niewiele pomagają.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Same wielkie litery są prawie tak samo łatwe do odgadnięcia jak same małe.</translation>
    </message>
    <message>
        <source>Capitalization doesn't help very much.</source>
        <translation>Wielka litera na początku niewiele pomaga.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Unikaj sekwencji.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Krótkie sekwencje klawiszy łatwo odgadnąć.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Unikaj niedawnych lat i dat.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Krótkie hasła łatwo odgadnąć: użyj kilku nietypowych słów.</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>ułamka sekundy</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>stuleci</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Bardzo słabe: można odgadnąć w ciągu %1</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Słabe: można odgadnąć w ciągu %1</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Średnie: można odgadnąć w ciągu %1</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Silne: można odgadnąć w ciągu %1</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Bardzo silne</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Caps Lock jest włączony</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>Suma kontrolna %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>Odśwież %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiuj %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Odśwież wszystkie</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystkie</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystkie</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Sprawdź:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Wartość do sprawdzenia</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Suma kontrolna do porównania z pięcioma powyższymi</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Obliczanie sumy kontrolnej...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Wybierz plik!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>Wprowadź tekst!</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>Wprowadź sumę kontrolną do sprawdzenia!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>Prawidłowa suma kontrolna %1!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>Nie znaleziono sumy kontrolnej!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Upuść tutaj pliki i foldery lub naciśnij Ctrl+D, aby dodać pliki.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Zaszyfruj </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Zaszyfruj pliki (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Odszyfruj</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Odszyfruj pliki (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Dodaj pliki (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Wklej (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Suma kontrolna (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Usuń (Del)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Zaszyfruj</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Lista plików</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Pliki: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Wklej	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Zaznacz wszystko	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>Dodaj &amp;pliki</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>Za&amp;szyfruj	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>&amp;Odszyfruj	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Wł&amp;aściwości</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Pliki: %1</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Generowanie hasła</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Złożone z</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;słów</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>zna&amp;ków</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Liczba słów</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Łącznik (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Kropka (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Podkreślenie (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Przecinek (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Liczba znaków</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Małe litery</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Wielkie litery</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Liczba:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>Se&amp;parator:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Długość:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Wygenerowane hasło</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Użyj</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiuj</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Skopiuj hasło; schowek zostanie wyczyszczony po %n sekundzie</numerusform>
            <numerusform>Skopiuj hasło; schowek zostanie wyczyszczony po %n sekundach</numerusform>
            <numerusform>Skopiuj hasło; schowek zostanie wyczyszczony po %n sekundach</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Generuj ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>Nie udało się utworzyć hasła: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Entropia w bitach: %1</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (domyślny)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorytm:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorytm</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Format pliku:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasyczny</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (z uwierzytelnianiem)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>Pliki age zawierają sól i kontrolę integralności, można je otworzyć narzędziem age; przy odszyfrowywaniu odczytywane są oba formaty</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Folder wyjściowy:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Wybieraj folder wyjściowy przed przetwarzaniem</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Używaj folderu oryginalnego jako wyjściowego</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Koduj dane wyjściowe szesnastkowo</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Twórz kopie zapasowe oryginalnych plików</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Pokazuj poziomy pasek przewijania w polach tekstowych</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>Zmiany algorytmu, folderu wyjściowego, kodowania szesnastkowego i kopii zapasowych zaczną obowiązywać po ponownym uruchomieniu programu Halvane. Format pliku obowiązuje od razu.</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Siła hasła</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Słabe hasło</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>To hasło można odgadnąć w ciągu %1. Zaszyfrować mimo to?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Zaszyfruj </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Zaszyfruj tekst (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Wklej (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Kopiuj tekst oryginalny</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Suma kontrolna (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Wyczyść tekst</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Odszyfruj</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Odszyfruj tekst (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Kopiuj zaszyfrowany tekst</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Zaszyfruj</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>Wklej do tekstu oryginalnego</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Wyczyść tekst oryginalny</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>Wklej do zaszyfrowanego tekstu</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Wyczyść zaszyfrowany tekst</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Tekst oryginalny</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Tekst zaszyfrowany</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Wersja %1 (64-bitowa)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Zawartość folderu</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Eksportuj sumy kontrolne</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Dołącz nazwę pliku</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Dołącz ścieżkę pliku</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Dołącz nazwę funkcji skrótu</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Sumy kontrolne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>Wybierz co najmniej jedną opcję!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>Plik TXT (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Obliczanie sumy kontrolnej...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Generate</name>
    <message>
        <source>Computing...</source>
        <translation>Obliczanie...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Obliczanie sumy kontrolnej...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Zaszyfruj tym hasłem:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Odszyfruj tym hasłem:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Zaszyfruj za pomocą Halvane</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Odszyfruj za pomocą Halvane</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>&amp;Potwierdź:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Zaszyfruj</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Odszyfruj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Te nazwy nie są tekstem w UTF-8, więc lista plików nie może ich przechować; zostały pominięte:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>Nie znaleziono pliku:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>Nie znaleziono żadnego z tych plików i folderów:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Potwierdź hasło</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generuj</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Wygeneruj hasło</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Generowanie hasła</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>&amp;Zaszyfruj pliki</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>&amp;Odszyfruj pliki</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Przywróć &amp;ustawienia domyślne</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>&amp;Suma kontrolna</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Generuj i eksportuj</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>Sprawdź &amp;plik sum kontrolnych...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>&amp;Ciemny motyw</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Sprawdzaj &amp;aktualizacje przy uruchamianiu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop's secret store, so it will not be remembered.

</source>
        <translation>Nie udało się zapisać hasła w magazynie haseł pulpitu, więc nie zostanie ono zapamiętane.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>Magazyn haseł go nie zachował.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>Przywrócić ustawienia domyślne? Każde ustawienie wróci do wartości domyślnej.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>&amp;Zaszyfruj tekst</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>&amp;Odszyfruj tekst</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>Nie można wyświetlić pliku pomocy: nie znaleziono programu, który mógłby go otworzyć.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>Nie znaleziono pliku pomocy. Zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Wybierz folder wyjściowy.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Sprawdź plik sum kontrolnych</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>Pliki sum kontrolnych (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Łączny czas: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Przetwarzanie plików, proszę czekać...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Łączny czas: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Szyfrowanie...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Odszyfrowywanie...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Szyfrowanie tekstu...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Szyfrowanie...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Odszyfrowywanie...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Odszyfrowywanie tekstu...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Już nie istnieje.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Ostatni dostęp:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Właściciel:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Uprawnienia:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma kontrolna</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Sprawdź plik sum kontrolnych - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Odczytywanie pliku sum kontrolnych...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Pokaż tylko problemy</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Kopiuj raport</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>Nie można odczytać pliku sum kontrolnych: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>Sprawdzanie %1 (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>Nie znaleziono poprawnie sformatowanych wierszy sum kontrolnych.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>Dostępna jest nowa wersja: %1

Czy chcesz teraz otworzyć stronę pobierania?</translation>
    </message>
</context>
</TS>
