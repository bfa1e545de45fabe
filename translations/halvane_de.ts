<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>die Datei ist beschädigt oder wurde verändert</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>keine age-Datei</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>für eine andere Version des age-Formats als v1 erstellt</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>keine age-Datei mit Passphrase (sie ist für age-Schlüssel verschlüsselt)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>falsche Passphrase</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>die Datei ist abgeschnitten (ihr Ende fehlt)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>die Datei geht über ihr Ende hinaus (es wurden Daten angehängt)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>die Datei ist beschädigt oder wurde verändert (eine Passphrase-Datei mit weiteren Empfängern)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>die ASCII-Armor-Kodierung ist beschädigt oder wurde verändert</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>nach dem Ende der ASCII-Armor-Kodierung folgt weiterer Text</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>keine Zufallszahlen verfügbar</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>der Schlüssel für die Nutzdaten konnte nicht abgeleitet werden</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>der Arbeitsfaktor muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>der Arbeitsfaktor %1 liegt über %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>der Schlüssel für den Arbeitsfaktor %1 konnte nicht berechnet werden (zu wenig Speicher?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>die Größe des Headers hat sich geändert</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>die Verschlüsselung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>der MAC des Headers konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Speicher</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>keine Identität passt</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>die Datei ist mit einer Passphrase versiegelt</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>die Identitätsdatei ist mit einer Passphrase versiegelt</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>die Datei existiert bereits (sie wird nicht überschrieben)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>ein Schlüssel konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>der private OpenSSH-Schlüssel ist beschädigt</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>RSA-Schlüssel brauchen mindestens %1 Bit; dieser hat %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: Aktiviert</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: Deaktiviert</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>%1 erfolgreich, %2 fehlgeschlagen, %3 übersprungen</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n unverschlüsselte Sicherungskopie (_bak_) bleibt neben ihrer verschlüsselten Datei; sie ist nicht geschützt.</numerusform>
            <numerusform>%n unverschlüsselte Sicherungskopien (_bak_) bleiben neben den verschlüsselten Dateien; sie sind nicht geschützt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Algorithmus: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>%1 wird verschlüsselt...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>%1 wird entschlüsselt...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>der Name ist kein gültiges UTF-8; verarbeiten Sie die Datei mit halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>Datei nicht gefunden... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>die Attribute der Datei können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Ordner wird verschlüsselt... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Ordner wird entschlüsselt... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>Ordner enthält %n Datei</numerusform>
            <numerusform>Ordner enthält %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Fehler... Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Datei %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Eingabe: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Ursache: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Fehler... Nicht unterstützter Algorithmus!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>die Daten füllen keine ganzen Blöcke</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>nicht mit diesem Algorithmus und dieser Hex-Einstellung verschlüsselt</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Fehler... Falsches Passwort!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>ein anderes Passwort oder ein anderer Algorithmus (das Padding stimmt nicht)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>das Schreiben der Ausgabe ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>das Schreiben der Ausgabe ist fehlgeschlagen (Datenträger voll, Größengrenze oder E/A-Fehler)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>der Pfad ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>die Verschlüsselungs-Engine ist mit Code %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>ein anderes Programm hat %1 während des Auftrags ersetzt</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Fehler... Datei kann nicht verarbeitet werden!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Format: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Format: age (öffentliche Schlüssel)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>die Verarbeitung wurde angehalten; die Datei blieb unverändert</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Speicher</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>ein unerwarteter Fehler</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; %1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; das Original bleibt als %1 erhalten</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Übersprungen... die temporäre Ausgabe eines anderen Laufs</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>eine symbolische Verknüpfung: verarbeiten Sie die Datei, auf die sie zeigt, oder wählen Sie einen Ausgabeordner</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>die Attribute der Datei können nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>wird gerade von einem anderen Lauf verarbeitet</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>die Datei kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Übersprungen... eine temporäre Datei eines angehaltenen Laufs (halvane-cli --clean-up listet und entfernt solche Dateien)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>ein anderes Programm hat die Datei inzwischen ersetzt</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Übersprungen... bereits verschlüsselt (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Übersprungen... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Übersprungen... in diesem Durchgang bereits verarbeitet</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>der Ausgabeordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherungskopie: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>alle 999 nummerierten Namen sind vergeben</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>die Ausgabe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Datei wird verschlüsselt...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Datei wird entschlüsselt...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Ausgabe: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Warnung... %n weiterer harter Link behält den alten Inhalt</numerusform>
            <numerusform>Warnung... %n weitere harte Links behalten den alten Inhalt</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Warnung... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Warnung... die Sicherungskopie %1 bleibt erhalten, obwohl Sicherungskopien ausgeschaltet sind</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Ursache: dieser Algorithmus kann ein falsches Passwort nicht erkennen, daher bleibt das Original erhalten</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>Name der Sicherungskopie zu lang</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>die Sicherungskopie kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>alle 999 nummerierten Namen für Sicherungskopien sind vergeben</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>die Sicherungskopie kann nicht angelegt werden: %1; %2 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>die Berechtigungen der Ausgabe können nicht gesetzt werden</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>die temporäre Ausgabe</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>ein anderes Programm hat den Ausgabenamen inzwischen belegt</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>die Ausgabe kann nicht benannt werden</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>der temporäre Name %1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>die Sicherungskopie</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>das Original kann seinen Sicherungsnamen nicht erhalten: %1; es bleibt als %2 erhalten</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (der Platzhalter %1 bleibt zurück)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>die Datei hat sich während der Verarbeitung geändert; die Ausgabe enthält sie, wie sie gelesen wurde, die Sicherungskopie %1, wie sie jetzt ist (erhalten)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>die Datei hat sich während der Verarbeitung geändert; die Ausgabe enthält sie, wie sie gelesen wurde</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>der Ordner kann nicht auf den Datenträger geschrieben werden: %1; die Sicherungskopie %2 bleibt erhalten</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>die Ausgabe kann nicht auf den Datenträger geschrieben werden: %1; die Sicherungskopie %2 bleibt erhalten</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>die Sicherungskopie %1 bleibt erhalten: eine andere Ausgabe konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>die Verarbeitung wurde angehalten, bevor die Ausgabe auf den Datenträger geschrieben war; die Sicherungskopie %1 bleibt erhalten</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>die Sicherungskopie %1 wurde von einem anderen Programm ersetzt; sie bleibt erhalten</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>die Sicherungskopie %1 kann nicht geprüft werden: %2; sie bleibt erhalten</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>die Sicherungskopie %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>%1-Prüfsumme wird berechnet...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>Datei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>Die Datei wurde erfolgreich gespeichert.</translation>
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
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>nichts zu prüfen</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>Verfahren nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>%1 OK</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 FEHLER</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 fehlen</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 nicht lesbar</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>%1 ohne etwas zu prüfen</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>%1 mit nicht unterstütztem Verfahren</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>%Ln fehlerhaft formatierte Zeile</numerusform>
            <numerusform>%Ln fehlerhaft formatierte Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>Bitte geben Sie ein Passwort ein!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>Passwort und Bestätigung stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>sie ist größer als %1 MiB, zu groß, um ihre Signatur zu prüfen</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>gültig (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>libsodium kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>kein öffentlicher minisign-Schlüssel (eine Zeile „untrusted comment:“ und der Schlüssel)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>der Schlüssel sind nicht 42 Bytes in Base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>der Schlüssel ist kein Ed25519-Schlüssel („Ed“)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>keine minisign-Signatur („untrusted comment:“, die Signatur, „trusted comment:“ und die globale Signatur)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>die Signatur sind nicht 74 Bytes in Base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>die Signatur ist weder „Ed“ noch „ED“</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>die globale Signatur sind nicht 64 Bytes in Base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>nicht prüfbar (libsodium kann nicht verwendet werden)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>unbekannter Schlüssel (signiert mit Schlüssel-ID %1, nicht mit dem minisign-Schlüssel %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>nicht prüfbar (BLAKE2b ist fehlgeschlagen)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>ungültig (die Liste ist nicht der signierte Text: geändert oder die einer anderen Datei)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>ungültig (der vertrauenswürdige Kommentar wurde geändert)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>minisign-Schlüssel %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) ist nicht installiert oder zu alt, um OpenPGP-Signaturen zu prüfen</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>in %1 kann kein GnuPG-Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>GPGME kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>GnuPG kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: die Schlüssel sind nicht lesbar: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: enthält keinen OpenPGP-Schlüssel</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>nicht prüfbar (mit einem Schlüssel erstellt, der nicht zum Signieren dient: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>unbekannter Schlüssel (%1 ist nicht im Schlüsselbund)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>abgelaufener Schlüssel (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>abgelaufene Signatur (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>widerrufener Schlüssel (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>nicht prüfbar (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>fehlt (%1 enthält keine OpenPGP-Signatur)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>nicht prüfbar (die Liste enthält mehr als einen signierten Text)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>nicht prüfbar (der klar signierte Text ist nicht lesbar: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>fehlt (die Standardeingabe ist nicht klar signiert)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>fehlt (die Liste ist nicht klar signiert, und neben ihr liegt kein %1.asc, .sig oder .gpg)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>nicht prüfbar (%1: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>fehlt (kein .minisig neben der Standardeingabe)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>fehlt (kein %1 neben der Liste)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>der tar-Schreiber ist fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gepackt werden</numerusform>
            <numerusform>%n Einträge konnten nicht gepackt werden</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>der tar-Leser ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Speicher</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>ein Socket kann nicht gepackt werden</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>die Datei wurde während des Packens ersetzt</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>der Link wurde während des Packens geändert</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>Lesen fehlgeschlagen, der Rest der Datei besteht aus Nullen: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>die Datei wurde während des Packens kürzer; der Rest besteht aus Nullen</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>das Archiv braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 ist bereits vorhanden; die Datei wird nicht ersetzt</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>kein tar-Archiv oder ein beschädigtes: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>ein harter Link auf %1, das keine Datei des Archivs ist</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>Gerätedateien, FIFOs und Sockets werden nicht entpackt</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>es liegt unterhalb des symbolischen Links %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>es liegt unterhalb der Datei %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>das Archiv enthält diesen Namen zweimal</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>das Archiv enthält mehr Einträge, als auf dem Datenträger Platz haben</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>das Archiv braucht mehr Platz, als der Datenträger hat</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>der Name ist im Ordner bereits vergeben; nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>ein Eintrag ohne Namen</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>ein absoluter Name</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>ein Name, der aus dem Ordner herausführt („..“)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>Die Wortliste %1 fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>Die Anzahl der Wörter muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>Das System konnte keine Zufallszahlen liefern.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>Die Länge muss zwischen %1 und %2 Zeichen liegen.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Wählen Sie mindestens eine Zeichenart.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Fügen Sie ein oder zwei Wörter hinzu. Ungewöhnliche Wörter sind besser.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Vermeiden Sie wiederholte Wörter und Zeichen.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Ein einzelnes häufiges Wort ist leicht zu erraten.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Vorhersehbare Ersetzungen wie „@“ statt „a“ helfen kaum.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Nur Großbuchstaben sind fast so leicht zu erraten wie nur Kleinbuchstaben.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Großschreibung hilft kaum.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Vermeiden Sie Zeichenfolgen.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Kurze Tastaturmuster sind leicht zu erraten.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Vermeiden Sie jüngere Jahreszahlen und Daten.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Kurze Passwörter sind leicht zu erraten: Verwenden Sie einige ungewöhnliche Wörter.</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>weniger als einer Sekunde</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>Jahrhunderten</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Sehr schwach: könnte in %1 erraten werden</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Schwach: könnte in %1 erraten werden</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Mittel: könnte in %1 erraten werden</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Stark: könnte in %1 erraten werden</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Sehr stark</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>es gibt keine Ereignisschleife, in der auf den Schlüsselbund gewartet werden kann</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>eine andere Anfrage an den Schlüsselbund wartet noch</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>der Schlüsselbund hat auf eine frühere Anfrage nicht geantwortet</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>das Warten auf den Schlüsselbund wurde abgebrochen</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>der Schlüsselbund hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>der Schlüsselbund hat keinen Standard-Schlüsselring, und einen anzulegen bräuchte eine Antwort des Benutzers</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>der Schlüsselbund hat abgelehnt</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>kein Schlüsselbund</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>Bitte geben Sie einen Text zum Verschlüsseln ein!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>Bitte geben Sie einen Text zum Entschlüsseln ein!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>Bitte geben Sie ein Passwort ein!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>Passwort und Bestätigung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Nicht unterstützter Algorithmus.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>Text kann nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>Text kann nicht entschlüsselt werden.</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Feststelltaste ist aktiv</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>%1-Prüfsumme</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Prüfen:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Prüfwert</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Eine Prüfsumme zum Vergleich mit den fünf obigen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Prüfsumme wird berechnet...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Bitte wählen Sie eine Datei!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>Bitte geben Sie einen Text ein!</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: Die Prüfsumme in %2 wird nicht unterstützt (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>%1 wird geprüft...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: FEHLER (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>Bitte geben Sie eine zu prüfende Prüfsumme ein!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>Gültige %1-Prüfsumme!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>Prüfsumme nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Dateien und Ordner hier ablegen oder Strg+D drücken, um Dateien hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Verschlüsseln </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Dateien verschlüsseln (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Dateien entschlüsseln (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Dateien hinzufügen (Strg+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Prüfsumme (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Entfernen (Entf)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Dateien: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Alles auswählen	Strg+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>Dateien &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>&amp;Verschlüsseln	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>E&amp;ntschlüsseln	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>Ei&amp;genschaften</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Dateien: %1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>In eine Datei &amp;packen...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Passwort erzeugen</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Bestehend aus</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Wörtern</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Anzahl der Wörter</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Bindestrich (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Punkt (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Unterstrich (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>A&amp;nzahl:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Erzeugtes Passwort</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Passwort kopieren; die Zwischenablage wird nach %n Sekunde geleert</numerusform>
            <numerusform>Passwort kopieren; die Zwischenablage wird nach %n Sekunden geleert</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Neu erzeugen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>Es konnte kein Passwort erzeugt werden: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Entropie: %1 Bit</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Passphrase der Identitätsdatei</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>Die Identitätsdatei %1 ist mit einer Passphrase versiegelt. Geben Sie sie ein, um die Datei zu verwenden.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Falsche Passphrase. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Passphrase:</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Die Empfängerdatei kann nicht verwendet werden:
%1

Ursache: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>Neue age-Dateien sollen für Empfänger verschlüsselt werden, aber es ist keine Empfängerdatei gewählt. Wählen Sie eine auf der Registerkarte Einstellungen.</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>Die Identitätsdatei kann nicht verwendet werden:
%1

Ursache: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Eine Identität öffnet die age-Dateien, die für ihren öffentlichen Schlüssel verschlüsselt sind. Geben Sie den öffentlichen Schlüssel den Personen, die Dateien für Sie verschlüsseln; die Identitätsdatei behalten Sie für sich.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Neue Identität...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Neue Identität</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Öffentlicher Schlüssel einer &amp;Datei...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Öffentlicher Schlüssel einer Identitätsdatei</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>&amp;Identitätsdatei:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>Identitätsdatei</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Öffentlicher &amp;Schlüssel:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Öffentlicher Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Den öffentlichen Schlüssel kopieren</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Die neue Identität speichern</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>Identitätsdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>Es konnte keine neue Identität erzeugt werden.

Ursache: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>eine Datei dieses Namens existiert; eine Identität wird nie über eine Datei geschrieben</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>Die Identität wurde nicht gespeichert:
%1

Ursache: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>Packen...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Packe %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Entpacken...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Entpacke %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Dateiformat:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (authentifiziert)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>age-Dateien enthalten ein Salt und eine Integritätsprüfung und lassen sich mit dem Programm age öffnen; beim Entschlüsseln werden beide Formate gelesen</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Ausgabeordner vor der Verarbeitung wählen</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Ursprünglichen Ordner als Ausgabeordner verwenden</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Ausgabedaten hexadezimal kodieren</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Originaldateien sichern</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Horizontale Bildlaufleiste in Textfeldern anzeigen</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>Änderungen an Algorithmus, Ausgabeordner, Hex-Kodierung und Sicherung gelten ab dem nächsten Start von Halvane. Das Dateiformat gilt sofort.</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>age-Verschlüsselung:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Passwor&amp;t</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>age-Dateien mit dem Passwort verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>Empfän&amp;ger</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>age-Dateien für die Empfänger verschlüsseln</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>Neue age-Dateien öffnen sich mit den Identitäten der Personen in der Empfängerdatei; kein Passwort nötig</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>Empfängerdatei:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Keine gewählt</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>Empfängerdatei</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>A&amp;uswählen...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Die Empfängerdatei auswählen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Die Empfängerdatei vergessen</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>&amp;Identitätsdateien:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>Identitätsdateien</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Werden beim Entschlüsseln von age-Dateien zuerst versucht; ein Passwort wird nur für Dateien verlangt, die damit versiegelt sind</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Identitätsdateien hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Die gewählten Identitätsdateien entfernen</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Empfängerdatei auswählen</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>Empfängerdateien (*.txt *.pub authorized_keys);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Diese Empfängerdatei kann nicht verwendet werden:
%1

Ursache: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Diese Identitätsdatei kann nicht verwendet werden:
%1

Ursache: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Schlüsselbund für signierte Listen:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Schlüsselbund für signierte Prüfsummenlisten</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>Prüfsummendateien werden nur mit einer gültigen OpenPGP-Signatur durch einen Schlüssel dieser Datei geprüft (klar signiert, oder LIST.asc, LIST.sig bzw. LIST.gpg neben der Liste)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Schlüsselbund wählen</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>L&amp;eeren</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Schlüsselbund entfernen</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Schlüsselbund wählen</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Schlüsselbunde und Schlüssel (*.gpg *.kbx *.asc *.pgp *.key);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Passwortstärke</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Schwaches Passwort</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>Dieses Passwort könnte in %1 erraten werden. Trotzdem verschlüsseln?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Verschlüsseln </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Text verschlüsseln (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Originaltext kopieren</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Prüfsumme (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Text löschen</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Text entschlüsseln (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Verschlüsselten Text kopieren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>In den Originaltext einfügen</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Originaltext löschen</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>In den verschlüsselten Text einfügen</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Verschlüsselten Text löschen</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Originaltext</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Verschlüsselter Text</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Dieser Text lässt sich nicht mit einer Identität öffnen: er braucht das Passwort.

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Version %1 (64-Bit)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Ordnerinhalt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Prüfsummen exportieren</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Dateiname einschließen</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Dateipfad einschließen</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Name des Hashverfahrens einschließen</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Prüfsummen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>Bitte wählen Sie mindestens eine Option!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>TXT-Datei (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Prüfsumme wird berechnet...</translation>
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
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Prüfsumme wird berechnet...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Mit diesem Passwort verschlüsseln:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Mit diesem Passwort entschlüsseln:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Mit Halvane verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Mit Halvane entschlüsseln</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>&amp;Bestätigen:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Entschlüsseln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Diese Namen sind kein UTF-8-Text, den die Dateiliste aufnehmen kann; sie wurden ausgelassen:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>Die Datei wurde nicht gefunden:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>Keine dieser Dateien und Ordner wurde gefunden:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Ein Passwort erzeugen</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Passwort erzeugen</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>Dateien &amp;verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>Dateien &amp;entschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Standardeinstellungen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>&amp;Prüfsumme</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Erzeugen und exportieren</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>Prüfsummendatei &amp;prüfen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>&amp;Dunkles Design</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Beim Start nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund des Desktops abgelegt werden und wird daher nicht gespeichert.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>Der Schlüsselbund hat es nicht behalten.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>Standardeinstellungen wiederherstellen? Jede Einstellung wird auf ihren Standardwert zurückgesetzt.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>Text &amp;verschlüsseln</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>Text e&amp;ntschlüsseln</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>Die Hilfedatei kann nicht angezeigt werden: Es wurde kein Programm zum Öffnen gefunden.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>Die Hilfedatei wurde nicht gefunden. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Ausgabeordner wählen.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Prüfsummendatei prüfen</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>Prüfsummendateien (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Packen...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>S&amp;chlüssel...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>&amp;Weitere Prüfsummen...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 lässt sich nicht mit einer Identität öffnen: es braucht das Passwort.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 enthält gepackte Dateien und Ordner. In einen Ordner daneben entpacken?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n entschlüsselte Datei enthält gepackte Dateien und Ordner. In einen Ordner daneben entpacken?</numerusform>
            <numerusform>%n entschlüsselte Dateien enthalten gepackte Dateien und Ordner. Jede in einen Ordner daneben entpacken?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: Es konnte kein Ordner dafür angelegt werden</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: Nichts wurde entpackt: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: entpackt nach %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Fügen Sie die zu packenden Dateien und Ordner zuerst der Liste hinzu.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>In eine Datei packen</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>Gepackte Dateien (*.tar.age);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 ist bereits vorhanden. Beim Packen wird nie eine Datei ersetzt: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>Nichts wurde gepackt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n Eintrag in %1 gepackt.</numerusform>
            <numerusform>%n Einträge in %1 gepackt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Weitere Prüfsummen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>Prüfsummen werden berechnet...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Bitte wählen Sie eine Datei!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Gesamtzeit: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Dateien werden verarbeitet, bitte warten...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Gesamtzeit: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Wird verarbeitet...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Text wird verschlüsselt...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Text wird entschlüsselt...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Sie existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Berechtigungen:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Prüfsummendatei prüfen - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Prüfsummendatei wird gelesen...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Nur Probleme anzeigen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>Die Prüfsummendatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>%1 wird geprüft (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>Keine korrekt formatierten Prüfsummenzeilen gefunden.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>Signatur wird geprüft...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>Die Prüfsummendatei wird abgelehnt: ihre Signatur ist nicht gültig.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>Eine neue Version ist verfügbar: %1

Möchten Sie jetzt die Downloadseite besuchen?</translation>
    </message>
</context>
</TS>
