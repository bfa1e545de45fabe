<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>plik jest uszkodzony lub został zmieniony</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>to nie jest plik age</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>utworzony dla wersji formatu age innej niż v1</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>to nie jest plik age z hasłem (jest zaszyfrowany dla kluczy age)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>błędne hasło</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>plik jest ucięty (brakuje jego końca)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>plik ciągnie się za swoim końcem (dopisano dane)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>plik jest uszkodzony lub został zmieniony (plik z hasłem z innymi odbiorcami)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>opakowanie ASCII jest uszkodzone lub zostało zmienione</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>za końcem opakowania ASCII jest tekst</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>brak liczb losowych</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>nie udało się wyprowadzić klucza danych</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>współczynnik pracy musi wynosić co najmniej 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>współczynnik pracy %1 przekracza %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>nie udało się obliczyć klucza dla współczynnika pracy %1 (za mało pamięci?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>zmienił się rozmiar nagłówka</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>szyfrowanie nie powiodło się</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>nie udało się obliczyć kodu MAC nagłówka</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>żadna tożsamość nie pasuje</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>plik jest zapieczętowany hasłem</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>plik tożsamości jest zapieczętowany hasłem</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>plik już istnieje (nie zostanie nadpisany)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>nie udało się obliczyć klucza</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>klucz prywatny OpenSSH jest uszkodzony</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>klucze RSA wymagają co najmniej %1 bitów; ten ma %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: włączony</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: wyłączony</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>Udane: %1, nieudane: %2, pominięte: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n niezaszyfrowana kopia zapasowa (_bak_) pozostaje obok swojego zaszyfrowanego pliku; nie jest chroniona.</numerusform>
            <numerusform>%n niezaszyfrowane kopie zapasowe (_bak_) pozostają obok zaszyfrowanych plików; nie są chronione.</numerusform>
            <numerusform>%n niezaszyfrowanych kopii zapasowych (_bak_) pozostaje obok zaszyfrowanych plików; nie są chronione.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Algorytm: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>Szyfrowanie: %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>Odszyfrowywanie: %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>nazwa nie jest poprawnym UTF-8; przetwórz plik za pomocą halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>Nie znaleziono pliku... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>nie można odczytać atrybutów pliku: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Szyfrowanie folderu... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Odszyfrowywanie folderu... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>Folder zawiera %n plik</numerusform>
            <numerusform>Folder zawiera %n pliki</numerusform>
            <numerusform>Folder zawiera %n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Błąd... Nie można odczytać folderu %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Wejście: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Przyczyna: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Błąd... Nieobsługiwany algorytm!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>dane nie wypełniają całych bloków</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>nie zaszyfrowano tym algorytmem i tym ustawieniem Hex</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Błąd... Błędne hasło!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>inne hasło lub algorytm (dopełnienie się nie zgadza)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>zapis wyniku nie powiódł się: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>zapis wyniku nie powiódł się (pełny dysk, limit rozmiaru lub błąd wejścia/wyjścia)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>ścieżka jest dłuższa niż %1 bajtów</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>mechanizm szyfrujący zgłosił błąd o kodzie %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>inny program podmienił w trakcie zadania: %1</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>nie można sprawdzić (%1): %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Błąd... Nie można przetworzyć pliku!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Format: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Format: age (klucze publiczne)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>przetwarzanie zatrzymano; plik pozostał bez zmian</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; nie można usunąć: %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; oryginał zachowano jako %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Pominięto... tymczasowy wynik innego przebiegu</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>dowiązanie symboliczne: przetwórz plik, na który wskazuje, lub użyj folderu wyjściowego</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>nie można odczytać atrybutów pliku</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>jest przetwarzany przez inny przebieg</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>nie można zablokować pliku</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Pominięto... plik tymczasowy pozostawiony przez zatrzymany przebieg (halvane-cli --clean-up wyświetla i usuwa takie pliki)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>inny program w międzyczasie podmienił plik</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Pominięto... już zaszyfrowany (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Pominięto... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Pominięto... już przetworzony w tej partii</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>nie można utworzyć folderu wyjściowego</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Kopia zapasowa: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>wszystkie 999 numerowanych nazw jest zajętych</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>nie można utworzyć wyniku</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Szyfrowanie pliku...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Odszyfrowywanie pliku...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Wyjście: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Ostrzeżenie... %n inne dowiązanie twarde zachowuje starą zawartość</numerusform>
            <numerusform>Ostrzeżenie... %n inne dowiązania twarde zachowują starą zawartość</numerusform>
            <numerusform>Ostrzeżenie... %n innych dowiązań twardych zachowuje starą zawartość</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sukces!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Ostrzeżenie... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Ostrzeżenie... kopia zapasowa %1 zostaje zachowana, choć kopie zapasowe są wyłączone</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Przyczyna: ten algorytm nie rozpoznaje błędnego hasła, więc oryginał zostaje zachowany</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>zbyt długa nazwa kopii zapasowej</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>nie można utworzyć kopii zapasowej</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>wszystkie 999 numerowanych nazw kopii zapasowych jest zajętych</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>nie można utworzyć kopii zapasowej: %1; nie można usunąć: %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>nie można ustawić uprawnień wyniku</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>nie można zapisać wyniku</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>plik tymczasowy</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>inny program w międzyczasie zajął nazwę wyniku</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>nie można nadać nazwy wynikowi</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>nie można usunąć nazwy tymczasowej %1: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>kopia zapasowa</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>nie można nadać oryginałowi nazwy kopii zapasowej: %1; zachowano go jako %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (pozostaje plik zastępczy %1)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>plik zmienił się podczas przetwarzania; wynik zawiera go w postaci odczytanej, kopia zapasowa %1 w obecnej (zachowana)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>plik zmienił się podczas przetwarzania; wynik zawiera go w postaci odczytanej</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>nie można zapisać folderu na dysku: %1; kopia zapasowa %2 zostaje zachowana</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>nie można zapisać wyniku na dysku: %1; kopia zapasowa %2 zostaje zachowana</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>kopia zapasowa %1 zostaje zachowana: innego wyniku nie udało się zapisać na dysku</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>przetwarzanie zatrzymano, zanim wynik został zapisany na dysku; kopia zapasowa %1 zostaje zachowana</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>kopia zapasowa %1 została podmieniona przez inny program; zostaje zachowana</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>nie można sprawdzić kopii zapasowej %1: %2; zostaje zachowana</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>nie można usunąć kopii zapasowej %1: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Usunięto: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>Obliczanie sumy kontrolnej %1...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>Nie można zapisać pliku!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>Plik został zapisany.</translation>
    </message>
</context>
<context>
    <name>ChecksumVerify</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nieczytelny</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>nic do sprawdzenia</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>nieobsługiwany algorytm</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>OK: %1</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>BŁĄD: %1</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>brak: %1</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>nieczytelne: %1</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>bez niczego do sprawdzenia: %1</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>z nieobsługiwanym algorytmem: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>niepoprawnie sformatowane wiersze: %Ln</numerusform>
            <numerusform>niepoprawnie sformatowane wiersze: %Ln</numerusform>
            <numerusform>niepoprawnie sformatowane wiersze: %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>Wprowadź hasło!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>Hasło i jego potwierdzenie nie są zgodne.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>jest większy niż %1 MiB, za duży, by sprawdzić jego podpis</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>poprawny (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>nie można użyć libsodium</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>to nie jest klucz publiczny minisign (wiersz „untrusted comment:” i klucz)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>klucz nie ma 42 bajtów w base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>klucz nie jest kluczem Ed25519 („Ed”)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>to nie jest podpis minisign („untrusted comment:”, podpis, „trusted comment:” i podpis globalny)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>podpis nie ma 74 bajtów w base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>podpis nie jest ani „Ed”, ani „ED”</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>podpis globalny nie ma 64 bajtów w base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>nie można sprawdzić (nie można użyć libsodium)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>nieznany klucz (podpisano kluczem o ID %1, a nie kluczem minisign %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>nie można sprawdzić (błąd BLAKE2b)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>niepoprawny (lista nie jest podpisanym tekstem: zmieniona lub należy do innego pliku)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>niepoprawny (zmieniono zaufany komentarz)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>klucz minisign %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) nie jest zainstalowany lub jest za stary, by sprawdzać podpisy OpenPGP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>nie można utworzyć folderu GnuPG w %1: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>nie można użyć GPGME</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>nie można użyć GnuPG: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: nie można odczytać kluczy: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: nie zawiera klucza OpenPGP</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>nie można sprawdzić (utworzony kluczem nieprzeznaczonym do podpisywania: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>nieznany klucz (%1 nie ma w zbiorze kluczy)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>wygasły klucz (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>wygasły podpis (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>unieważniony klucz (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>nie można sprawdzić (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>brak (%1 nie zawiera podpisu OpenPGP)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>nie można sprawdzić (lista zawiera więcej niż jeden podpisany tekst)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>nie można sprawdzić (nie można odczytać tekstu podpisanego jawnie: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>brak (standardowe wejście nie jest podpisane jawnie)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>brak (lista nie jest podpisana jawnie i obok nie ma %1.asc, .sig ani .gpg)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>nie można sprawdzić (%1: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>brak (obok standardowego wejścia nie ma .minisig)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>brak (obok listy nie ma %1)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>zapis tar się nie powiódł</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>nie udało się spakować %n elementu</numerusform>
            <numerusform>nie udało się spakować %n elementów</numerusform>
            <numerusform>nie udało się spakować %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>odczyt tar się nie powiódł</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>gniazda nie można spakować</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>plik został zastąpiony podczas pakowania</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>dowiązanie zostało zmienione podczas pakowania</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>odczyt się nie powiódł, reszta pliku to zera: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>plik skrócił się podczas pakowania; reszta to zera</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>archiwum wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 już istnieje; nie zostanie zastąpiony</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>to nie jest archiwum tar albo jest uszkodzone: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>twarde dowiązanie do %1, który nie jest plikiem archiwum</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>pliki urządzeń, kolejki FIFO i gniazda nie są rozpakowywane</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>leży pod dowiązaniem symbolicznym %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>leży pod plikiem %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>archiwum zawiera tę nazwę dwukrotnie</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>archiwum zawiera więcej elementów, niż zmieści się na dysku</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>archiwum potrzebuje więcej miejsca, niż jest na dysku</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>nazwa jest już zajęta w folderze; niczego nie zastąpiono</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>element bez nazwy</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>nazwa bezwzględna</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>nazwa wychodząca poza folder („..”)</translation>
    </message>
</context>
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
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Przewidywalne zamiany, takie jak „@” zamiast „a”, niewiele pomagają.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Same wielkie litery są prawie tak samo łatwe do odgadnięcia jak same małe.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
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
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n roku</numerusform>
            <numerusform>%n lat</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n miesiąca</numerusform>
            <numerusform>%n miesięcy</numerusform>
            <numerusform>%n miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dnia</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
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
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>brak pętli zdarzeń, w której można czekać na magazyn haseł</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>inne żądanie do magazynu haseł czeka na odpowiedź</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>magazyn haseł nie odpowiedział na wcześniejsze żądanie</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>oczekiwanie na magazyn haseł zostało przerwane</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>magazyn haseł nie odpowiedział w ciągu %1 s</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>magazyn haseł nie ma domyślnej bazy kluczy, a jej utworzenie wymagałoby odpowiedzi użytkownika</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>magazyn haseł odmówił</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>brak magazynu haseł</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>Wprowadź tekst do zaszyfrowania!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>Wprowadź tekst do odszyfrowania!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>Wprowadź hasło!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>Hasło i jego potwierdzenie nie są zgodne.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Nieobsługiwany algorytm.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Błędne hasło.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>Nie można zaszyfrować tekstu.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>Nie można odszyfrować tekstu.</translation>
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
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: suma z %2 nie jest obsługiwana (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Sprawdzanie %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: BŁĄD (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: nie można odczytać (%2)</translation>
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
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>Spa&amp;kuj do jednego pliku...</translation>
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
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Hasło pliku tożsamości</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>Plik tożsamości %1 jest zapieczętowany hasłem. Wprowadź je, aby użyć pliku.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Błędne hasło. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Nie można użyć pliku odbiorców:
%1

Przyczyna: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>Nowe pliki age mają być szyfrowane dla odbiorców, ale nie wybrano pliku odbiorców. Wybierz go na karcie Ustawienia.</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>Nie można użyć pliku tożsamości:
%1

Przyczyna: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klucze</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Tożsamość otwiera pliki age zaszyfrowane dla jej klucza publicznego. Przekaż klucz publiczny osobom, które szyfrują dla ciebie pliki; plik tożsamości zachowaj dla siebie.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Nowa tożsamość...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nowa tożsamość</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Klucz publiczny &amp;pliku...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Klucz publiczny pliku tożsamości</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>Plik &amp;tożsamości:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>Plik tożsamości</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Klucz p&amp;ubliczny:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Klucz publiczny</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Kopiuj klucz publiczny</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Zapisz nową tożsamość</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>Pliki tożsamości (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>Nie udało się utworzyć nowej tożsamości.

Przyczyna: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>plik o tej nazwie istnieje; tożsamość nigdy nie jest zapisywana na istniejący plik</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>Tożsamość nie została zapisana:
%1

Przyczyna: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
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
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>Pakowanie...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Pakowanie %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Rozpakowywanie...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Rozpakowywanie %1</translation>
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
    <message>
        <source>age encryption:</source>
        <translation>Szyfrowanie age:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Has&amp;ło</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>Szyfruj pliki age hasłem</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>&amp;Odbiorcy</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>Szyfruj pliki age dla odbiorców</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>Nowe pliki age otwierają się tożsamościami osób z pliku odbiorców; hasło nie jest potrzebne</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>Plik odbiorców:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nie wybrano</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>Plik odbiorców</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Wybierz plik odbiorców</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Wycz&amp;yść</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Wyczyść plik odbiorców</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>Pliki &amp;tożsamości:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>Pliki tożsamości</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Próbowane najpierw przy odszyfrowywaniu plików age; hasło jest potrzebne tylko dla plików nim zapieczętowanych</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Dodaj pliki tożsamości</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Usuń zaznaczone pliki tożsamości</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Wybierz plik odbiorców</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>Pliki odbiorców (*.txt *.pub authorized_keys);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Tego pliku odbiorców nie można użyć:
%1

Przyczyna: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Tego pliku tożsamości nie można użyć:
%1

Przyczyna: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Zbiór kluczy dla podpisanych list:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Zbiór kluczy dla podpisanych list sum kontrolnych</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>Pliki sum kontrolnych są sprawdzane tylko z poprawnym podpisem OpenPGP kluczem z tego pliku (podpisane jawnie albo LIST.asc, LIST.sig lub LIST.gpg obok listy)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Wybierz zbiór kluczy</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Wy&amp;czyść</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Wyczyść zbiór kluczy</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Wybierz zbiór kluczy</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Zbiory kluczy i klucze (*.gpg *.kbx *.asc *.pgp *.key);;Wszystkie pliki (*)</translation>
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
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Ten tekst nie otwiera się tożsamością: potrzebne jest hasło.

%1</translation>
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
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Halvane</source>
        <translation>Halvane</translation>
    </message>
    <message>
        <source>GNU (sha256sum)</source>
        <translation>GNU (sha256sum)</translation>
    </message>
    <message>
        <source>BSD (sha256sum --tag)</source>
        <translation>BSD (sha256sum --tag)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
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
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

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
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Spakuj...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>K&amp;lucze...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>&amp;Więcej sum kontrolnych...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 nie otwiera się tożsamością: potrzebne jest hasło.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 zawiera spakowane pliki i foldery. Rozpakować go do folderu obok?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n odszyfrowany plik zawiera spakowane pliki i foldery. Rozpakować go do folderu obok?</numerusform>
            <numerusform>%n odszyfrowane pliki zawierają spakowane pliki i foldery. Rozpakować każdy do folderu obok?</numerusform>
            <numerusform>%n odszyfrowanych plików zawiera spakowane pliki i foldery. Rozpakować każdy do folderu obok?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Rozpakuj</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: nie udało się utworzyć dla niego folderu</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: nic nie zostało rozpakowane: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: rozpakowano do %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Najpierw dodaj do listy pliki i foldery do spakowania.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>Spakuj do jednego pliku</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>Spakowane pliki (*.tar.age);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 już istnieje. Pakowanie nigdy nie zastępuje pliku: wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>Nic nie zostało spakowane: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>Spakowano %n element do %1.</numerusform>
            <numerusform>Spakowano %n elementy do %1.</numerusform>
            <numerusform>Spakowano %n elementów do %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Więcej sum kontrolnych</translation>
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
        <source>Computing checksums...</source>
        <translation>Obliczanie sum kontrolnych...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystkie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Wybierz plik!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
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
    <message>
        <source>Checking the signature...</source>
        <translation>Sprawdzanie podpisu...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>Plik sum kontrolnych odrzucono: jego podpis nie jest poprawny.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Podpis: %1</translation>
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
