<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>il file è danneggiato o è stato modificato</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>non è un file age</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>creato per una versione del formato age diversa da v1</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>non è un file age con passphrase (è cifrato per chiavi age)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>passphrase errata</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>il file è troncato (manca la fine)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>il file prosegue oltre la fine (sono stati aggiunti dati)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>il file è danneggiato o è stato modificato (un file con passphrase con altri destinatari)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>l&apos;armatura ASCII è danneggiata o è stata modificata</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>c&apos;è del testo dopo la fine dell&apos;armatura ASCII</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>nessun numero casuale disponibile</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>impossibile derivare la chiave dei dati</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>il fattore di lavoro deve essere almeno 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>il fattore di lavoro %1 supera %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>impossibile calcolare la chiave per il fattore di lavoro %1 (memoria insufficiente?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>la dimensione dell&apos;intestazione è cambiata</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>la cifratura non è riuscita</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>impossibile calcolare il MAC dell&apos;intestazione</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>nessuna identità corrisponde</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>il file è sigillato con una passphrase</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>il file di identità è sigillato con una passphrase</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>il file esiste già (non viene sovrascritto)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>non è stato possibile calcolare una chiave</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>la chiave privata OpenSSH è danneggiata</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>le chiavi RSA richiedono almeno %1 bit; questa ne ha %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: attivato</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: disattivato</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>%1 riusciti, %2 non riusciti, %3 saltati</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n backup non cifrato (_bak_) resta accanto al suo file cifrato; non è protetto.</numerusform>
            <numerusform>%n backup non cifrati (_bak_) restano accanto ai file cifrati; non sono protetti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Algoritmo: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>Cifratura di %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>Decifratura di %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>il nome non è UTF-8 valido; elaboralo con halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>File non trovato... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>impossibile leggere gli attributi del file: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Cifratura della cartella... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Decifratura della cartella... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>La cartella contiene %n file</numerusform>
            <numerusform>La cartella contiene %n file</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Errore... Impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Origine: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Errore... Algoritmo non supportato!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>i dati non riempiono blocchi interi</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>non cifrato con questo algoritmo e questa impostazione Hex</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Errore... Password errata!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>un&apos;altra password o un altro algoritmo (il padding non corrisponde)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>scrittura dell&apos;output non riuscita: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>scrittura dell&apos;output non riuscita (disco pieno, limite di dimensione o errore di I/O)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>il percorso supera %1 byte</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>il motore di cifratura non è riuscito con il codice %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>un altro programma ha sostituito %1 durante l&apos;operazione</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>impossibile verificare %1: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Errore... Impossibile elaborare il file!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Formato: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Formato: age (chiavi pubbliche)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>l&apos;elaborazione è stata interrotta; il file è rimasto com&apos;era</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>un errore imprevisto</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; l&apos;originale è conservato come %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Saltato... l&apos;output temporaneo di un&apos;altra esecuzione</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>un collegamento simbolico: elabora il file a cui punta o usa una cartella di destinazione</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>impossibile leggere gli attributi del file</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>in elaborazione da parte di un&apos;altra esecuzione</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>impossibile bloccare il file</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Saltato... un file temporaneo lasciato da un&apos;esecuzione interrotta (halvane-cli --clean-up elenca e rimuove questi file)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>un altro programma ha sostituito il file nel frattempo</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Saltato... già cifrato (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Saltato... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Saltato... già elaborato in questo gruppo</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>impossibile creare la cartella di destinazione</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>tutti i 999 nomi numerati sono occupati</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>impossibile creare l&apos;output</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Cifratura del file...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Decifratura del file...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Destinazione: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Avviso... %n altro collegamento fisico mantiene il vecchio contenuto</numerusform>
            <numerusform>Avviso... altri %n collegamenti fisici mantengono il vecchio contenuto</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Operazione riuscita!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Avviso... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Avviso... il backup %1 è conservato anche se i backup sono disattivati</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Causa: questo algoritmo non può riconoscere una password errata, quindi l&apos;originale è conservato</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>nome del backup troppo lungo</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>impossibile creare il backup</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>tutti i 999 nomi di backup numerati sono occupati</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>impossibile creare il backup: %1; impossibile rimuovere %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>impossibile impostare i permessi dell&apos;output</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossibile scrivere l&apos;output</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>l&apos;output temporaneo</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>un altro programma ha occupato il nome dell&apos;output nel frattempo</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>impossibile assegnare il nome all&apos;output</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>impossibile rimuovere il nome temporaneo %1: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>il backup</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>impossibile dare all&apos;originale il nome di backup: %1; è conservato come %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (il segnaposto %1 è rimasto)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>il file è cambiato durante l&apos;elaborazione; l&apos;output lo contiene com&apos;era alla lettura, il backup %1 com&apos;è ora (conservato)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>il file è cambiato durante l&apos;elaborazione; l&apos;output lo contiene com&apos;era alla lettura</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>impossibile scrivere la cartella su disco: %1; il backup %2 è conservato</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>impossibile scrivere l&apos;output su disco: %1; il backup %2 è conservato</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>il backup %1 è conservato: un altro output non è stato scritto su disco</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>l&apos;elaborazione è stata interrotta prima che l&apos;output fosse scritto su disco; il backup %1 è conservato</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>il backup %1 è stato sostituito da un altro programma; è conservato</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>impossibile verificare il backup %1: %2; è conservato</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>impossibile eliminare il backup %1: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Eliminato: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>Calcolo del checksum %1...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>Il file è stato salvato correttamente.</translation>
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
        <translation>NON RIUSCITO</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>niente da verificare</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>algoritmo non supportato</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>%1 OK</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 NON RIUSCITI</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 mancanti</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 illeggibili</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>%1 senza niente da verificare</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>%1 con un algoritmo non supportato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>%Ln riga formattata in modo errato</numerusform>
            <numerusform>%Ln righe formattate in modo errato</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>Inserisci una password!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>La password e la conferma non coincidono.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>è più grande di %1 MiB, troppo per verificarne la firma</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>valida (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>libsodium non è utilizzabile</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>non è una chiave pubblica minisign (una riga &quot;untrusted comment:&quot; e la chiave)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>la chiave non è di 42 byte in base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>la chiave non è una chiave Ed25519 (&quot;Ed&quot;)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>non è una firma minisign (&quot;untrusted comment:&quot;, la firma, &quot;trusted comment:&quot; e la firma globale)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>la firma non è di 74 byte in base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>la firma non è né &quot;Ed&quot; né &quot;ED&quot;</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>la firma globale non è di 64 byte in base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>non verificabile (libsodium non è utilizzabile)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>chiave sconosciuta (firmata dalla chiave con ID %1, non dalla chiave minisign %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>non verificabile (BLAKE2b non è riuscito)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>non valida (l’elenco non è il testo firmato: modificato, o di un altro file)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>non valida (il commento attendibile è stato modificato)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>chiave minisign %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) non è installato, o è troppo vecchio per verificare le firme OpenPGP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: non leggibile: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: non è un file normale</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>impossibile creare una cartella GnuPG in %1: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>GPGME non è utilizzabile</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>GnuPG non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: le chiavi non sono leggibili: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: non contiene alcuna chiave OpenPGP</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>non verificabile (fatta con una chiave non destinata alla firma: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>chiave sconosciuta (%1 non è nel portachiavi)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>chiave scaduta (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>firma scaduta (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>chiave revocata (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>non verificabile (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>mancante (%1 non contiene alcuna firma OpenPGP)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>non verificabile (l’elenco contiene più di un testo firmato)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>non verificabile (il testo firmato in chiaro non è leggibile: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>mancante (lo standard input non è firmato in chiaro)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>mancante (l’elenco non è firmato in chiaro e accanto non c’è alcun %1.asc, .sig o .gpg)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>non verificabile (%1: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>mancante (nessun .minisig accanto allo standard input)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>mancante (nessun %1 accanto all’elenco)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>la scrittura del tar non è riuscita</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>impossibile impacchettare %n elemento</numerusform>
            <numerusform>impossibile impacchettare %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>la lettura del tar non è riuscita</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>un socket non può essere impacchettato</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>il file è stato sostituito durante l’impacchettamento</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>il collegamento è stato modificato durante l’impacchettamento</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>lettura non riuscita, il resto del file è composto da zeri: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>il file si è accorciato durante l’impacchettamento; il resto è composto da zeri</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>l’archivio ha bisogno di un nome file</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 esiste già; non viene sostituito</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>non è un archivio tar, oppure è danneggiato: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>un collegamento fisico a %1, che non è un file dell’archivio</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>file di dispositivo, FIFO e socket non vengono estratti</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>si trova sotto il collegamento simbolico %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>si trova sotto il file %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>l’archivio contiene questo nome due volte</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>l’archivio contiene più elementi di quanti ne entrino nel disco</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>l’archivio richiede più spazio di quello disponibile sul disco</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>il nome è già usato nella cartella; non è stato sostituito nulla</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>un elemento senza nome</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>un nome assoluto</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>un nome che esce dalla cartella (&quot;..&quot;)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>L&apos;elenco di parole %1 manca o è danneggiato.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>Il numero di parole deve essere compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>Il sistema non ha fornito numeri casuali.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>La lunghezza deve essere compresa tra %1 e %2 caratteri.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Scegli almeno un tipo di carattere.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>less than a second</source>
        <translation>meno di un secondo</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>secoli</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Molto debole: potrebbe essere indovinata in %1</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Debole: potrebbe essere indovinata in %1</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Discreta: potrebbe essere indovinata in %1</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Forte: potrebbe essere indovinata in %1</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Molto forte</translation>
    </message>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Aggiungi una o due parole. Le parole poco comuni sono migliori.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Evita parole e caratteri ripetuti.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Una singola parola comune è facile da indovinare.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Sostituzioni prevedibili come «@» al posto di «a» non aiutano molto.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tutto maiuscolo è facile da indovinare quasi quanto tutto minuscolo.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Le maiuscole non aiutano molto.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Evita le sequenze.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Le brevi sequenze di tasti sono facili da indovinare.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Evita anni e date recenti.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Le password brevi sono facili da indovinare: usa alcune parole poco comuni.</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mese</numerusform>
            <numerusform>%n mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>non c’è un ciclo di eventi in cui attendere il portachiavi</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>un’altra richiesta al portachiavi è in attesa</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>il portachiavi non ha risposto a una richiesta precedente</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>l’attesa del portachiavi è stata interrotta</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>il portachiavi non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>il portachiavi non ha un portachiavi predefinito, e crearne uno richiederebbe una risposta dell’utente</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>il portachiavi ha rifiutato</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>nessun portachiavi</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>Inserisci un testo da cifrare!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>Inserisci un testo da decifrare!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>Inserisci una password!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>La password e la conferma non coincidono.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Algoritmo non supportato.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>Impossibile cifrare il testo.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>Impossibile decifrare il testo.</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Bloc Maiusc è attivo</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>Checksum %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>Aggiorna %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Aggiorna tutto</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Valore da verificare</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Un checksum da confrontare con i cinque qui sopra</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calcolo del checksum...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Seleziona un file!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>Inserisci un testo!</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: il checksum di %2 non è supportato (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Verifica di %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: NON RIUSCITO (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: impossibile leggere (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>Inserisci un checksum da verificare!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>Checksum %1 valido!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>Checksum non trovato!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Trascina qui file e cartelle, oppure premi Ctrl+D per aggiungere file.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Cifra </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Cifra i file (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Decifra i file (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Aggiungi file (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Incolla (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Checksum (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Rimuovi (Canc)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Elenco dei file</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>File: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Seleziona &amp;tutto	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>Aggiungi &amp;file</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>&amp;Cifra	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>&amp;Decifra	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>I&amp;mpacchetta in un solo file...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Genera password</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Composta da</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Parole</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Caratteri</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Numero di parole</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Trattino (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Punto (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Trattino basso (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgola (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Numero di caratteri</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Lettere minuscole</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Lettere maiuscole</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Quantità:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>&amp;Separatore:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Lunghezza:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Password generata</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Copia la password; gli appunti vengono svuotati dopo %n secondo</numerusform>
            <numerusform>Copia la password; gli appunti vengono svuotati dopo %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Rigenera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>Non è stato possibile creare una password: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Entropia: %1 bit</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Passphrase del file di identità</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>Il file di identità %1 è sigillato con una passphrase. Inseriscila per usare il file.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Passphrase errata. Riprova.</translation>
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
        <translation>Il file dei destinatari non può essere usato:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>I nuovi file age vanno cifrati per dei destinatari, ma nessun file di destinatari è scelto. Scegline uno nella scheda Impostazioni.</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>Il file di identità non può essere usato:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chiavi</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Un’identità apre i file age cifrati per la sua chiave pubblica. Dai la chiave pubblica a chi cifra file per te; tieni il file di identità per te.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Nuova identità...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nuova identità</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Chiave pubblica di un &amp;file...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Chiave pubblica di un file di identità</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>File di &amp;identità:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>File di identità</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Chiave &amp;pubblica:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Chiave pubblica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Copia la chiave pubblica</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Salva la nuova identità</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>File di identità (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>Non è stato possibile creare una nuova identità.

Causa: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>esiste già un file con quel nome; un’identità non viene mai scritta sopra un file</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>L’identità non è stata salvata:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>Impacchettamento...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Impacchettamento di %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Estrazione...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Estrazione di %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinito)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algoritmo:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Formato file:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (autenticato)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>I file age contengono un salt e un controllo di integrità e si aprono con lo strumento age; la decifratura legge entrambi i formati</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Scegli la cartella di destinazione prima dell&apos;elaborazione</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Usa la cartella originale come destinazione</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Codifica in esadecimale i dati in uscita</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Esegui il backup dei file originali</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Mostra la barra di scorrimento orizzontale nei campi di testo</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>Le modifiche ad algoritmo, cartella di destinazione, codifica esadecimale e backup hanno effetto al prossimo avvio di Halvane. Il formato del file si applica subito.</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>Cifratura age:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Passw&amp;ord</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>Cifra i file age con la password</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>&amp;Destinatari</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>Cifra i file age per i destinatari</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>I nuovi file age si aprono con le identità delle persone nel file dei destinatari; non serve alcuna password</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>File dei destinatari:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nessuno scelto</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>File dei destinatari</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>Sc&amp;egli...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Scegli il file dei destinatari</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Svuo&amp;ta</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Dimentica il file dei destinatari</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>File di &amp;identità:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>File di identità</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Provate per prime quando si decifrano file age; la password è chiesta solo per i file sigillati con una password</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Aggi&amp;ungi...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Aggiungi file di identità</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Rimuovi i file di identità selezionati</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Scegli un file di destinatari</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>File di destinatari (*.txt *.pub authorized_keys);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Questo file di destinatari non può essere usato:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Questo file di identità non può essere usato:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Portachiavi per gli elenchi firmati:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Portachiavi per gli elenchi di checksum firmati</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>I file di checksum vengono verificati solo con una firma OpenPGP valida di una chiave di questo file (firmati in chiaro, o LIST.asc, LIST.sig o LIST.gpg accanto all’elenco)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Scegli il portachiavi</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>Ca&amp;ncella</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Cancella il portachiavi</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Scegli un portachiavi</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Portachiavi e chiavi (*.gpg *.kbx *.asc *.pgp *.key);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Robustezza della password</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Password debole</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>Questa password potrebbe essere indovinata in %1. Cifrare comunque?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Cifra </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Cifra il testo (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Incolla (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Copia il testo originale</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Checksum (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Cancella il testo</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Decifra</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Decifra il testo (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Copia il testo cifrato</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>Incolla nel testo originale</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Cancella il testo originale</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>Incolla nel testo cifrato</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Cancella il testo cifrato</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Testo originale</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Testo cifrato</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Questo testo non si apre con un’identità: serve la password.

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Versione %1 (64 bit)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Contenuto della cartella</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Esporta checksum</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Includi il nome del file</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Includi il percorso del file</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Includi il nome dell&apos;algoritmo di hash</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>Seleziona almeno un&apos;opzione!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>File TXT (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calcolo del checksum...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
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
        <translation>Formato</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Generate</name>
    <message>
        <source>Computing...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calcolo del checksum...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Cifra con questa password:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Decifra con questa password:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Cifra con Halvane</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Decifra con Halvane</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>C&amp;onferma:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifra</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Decifra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Questi nomi non sono testo UTF-8, che l&apos;elenco dei file non può contenere; sono stati esclusi:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>Il file non è stato trovato:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>Nessuno di questi file e cartelle è stato trovato:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Genera</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Genera una password</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Genera password</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Ricorda la password</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>&amp;Cifra file</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>&amp;Decifra file</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>&amp;Checksum</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Genera ed esporta</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>&amp;Verifica file di checksum...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>Tema &amp;scuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Controlla a&amp;ggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>Non è stato possibile conservare la password nel portachiavi del desktop, quindi non verrà ricordata.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>Il portachiavi non l&apos;ha conservata.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>Ripristinare le impostazioni predefinite? Ogni impostazione torna al suo valore predefinito.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>&amp;Cifra testo</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>&amp;Decifra testo</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>Impossibile mostrare il file della guida: non è stato trovato alcun programma per aprirlo.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>Il file della guida non è stato trovato. Reinstalla il programma.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Seleziona la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Verifica file di checksum</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>File di checksum (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Impacchetta...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>C&amp;hiavi...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>Altri checksu&amp;m...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 non si apre con un’identità: serve la password.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 contiene file e cartelle impacchettati. Estrarlo in una cartella accanto?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n file decifrato contiene file e cartelle impacchettati. Estrarlo in una cartella accanto?</numerusform>
            <numerusform>%n file decifrati contengono file e cartelle impacchettati. Estrarre ciascuno in una cartella accanto?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: impossibile creare una cartella per esso</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: non è stato estratto nulla: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: estratto in %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Aggiungi prima all’elenco i file e le cartelle da impacchettare.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>Impacchetta in un solo file</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>File impacchettati (*.tar.age);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 esiste già. L’impacchettamento non sostituisce mai un file: scegli un altro nome.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>Non è stato impacchettato nulla: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n elemento impacchettato in %1.</numerusform>
            <numerusform>%n elementi impacchettati in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Altri checksum</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>Calcolo dei checksum...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Seleziona un file!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Tempo totale: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Elaborazione dei file in corso, attendere...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Tempo totale: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura in corso...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decifratura in corso...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Cifratura del testo in corso...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura in corso...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decifratura in corso...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Decifratura del testo in corso...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Non esiste più.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Ultima modifica:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Ultimo accesso:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permessi:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Checksum</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Verifica file di checksum - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Lettura del file di checksum...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Mostra solo i problemi</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copia il rapporto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>Impossibile leggere il file di checksum: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>Verifica di %1 (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>Nessuna riga di checksum formattata correttamente.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>Verifica della firma...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>Il file di checksum è rifiutato: la sua firma non è valida.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Firma: %1</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>È disponibile una nuova versione: %1

Vuoi visitare ora la pagina di download?</translation>
    </message>
</context>
</TS>
