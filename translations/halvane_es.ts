<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>el archivo está dañado o fue modificado</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>no es un archivo age</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>creado para una versión del formato age distinta de v1</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>no es un archivo age con frase de contraseña (está cifrado para claves age)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>frase de contraseña incorrecta</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>el archivo está truncado (falta su final)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>el archivo continúa después de su final (se añadieron datos)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>el archivo está dañado o fue modificado (un archivo con frase de contraseña con otros destinatarios)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>la armadura ASCII está dañada o fue modificada</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>hay texto después del final de la armadura ASCII</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>no hay números aleatorios</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>no se pudo derivar la clave de los datos</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>el factor de trabajo debe ser al menos 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>el factor de trabajo %1 supera %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>no se pudo calcular la clave para el factor de trabajo %1 (¿memoria insuficiente?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>el tamaño de la cabecera cambió</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>el cifrado falló</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>no se pudo calcular el MAC de la cabecera</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>ninguna identidad coincide</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>el archivo está sellado con una frase de contraseña</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>el archivo de identidad está sellado con una frase de contraseña</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>el archivo ya existe (no se sobrescribe)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>no se pudo calcular una clave</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>la clave privada de OpenSSH está dañada</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>las claves RSA necesitan al menos %1 bits; esta tiene %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex: activado</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex: desactivado</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>%1 correctos, %2 con error, %3 omitidos</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n copia de seguridad sin cifrar (_bak_) queda junto a su archivo cifrado; no está protegida.</numerusform>
            <numerusform>%n copias de seguridad sin cifrar (_bak_) quedan junto a los archivos cifrados; no están protegidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Algoritmo: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>Cifrando %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>Descifrando %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>el nombre no es UTF-8 válido; procéselo con halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>Archivo no encontrado... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>no se pueden leer los atributos del archivo: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Cifrando carpeta... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Descifrando carpeta... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>La carpeta contiene %n archivo</numerusform>
            <numerusform>La carpeta contiene %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Error... No se puede leer la carpeta %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Entrada: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Causa: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Error... ¡Algoritmo no compatible!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>los datos no llenan bloques completos</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>no cifrado con este algoritmo y este ajuste Hex</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Error... ¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>otra contraseña u otro algoritmo (el relleno no coincide)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>falló la escritura de la salida: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>falló la escritura de la salida (disco lleno, límite de tamaño o error de E/S)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>la ruta supera los %1 bytes</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>el motor de cifrado falló con el código %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>otro programa sustituyó %1 durante el trabajo</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>no se puede comprobar %1: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Error... ¡No se puede procesar el archivo!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Formato: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Formato: age (claves públicas)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>el proceso se detuvo; el archivo quedó como estaba</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>un fallo inesperado</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; no se pudo eliminar %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; el original se conserva como %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Omitido... la salida temporal de otra ejecución</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>un enlace simbólico: procese el archivo al que apunta o use una carpeta de salida</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>no se pueden leer los atributos del archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>otra ejecución lo está procesando</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>no se puede bloquear el archivo</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Omitido... un archivo temporal que dejó una ejecución detenida (halvane-cli --clean-up lista y elimina esos archivos)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>otro programa sustituyó el archivo mientras tanto</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Omitido... ya cifrado (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Omitido... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Omitido... ya procesado en este lote</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>no se puede crear la carpeta de salida</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Copia de seguridad: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>los 999 nombres numerados están ocupados</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>no se puede crear la salida</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Cifrando archivo...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Descifrando archivo...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Salida: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Aviso... %n enlace duro más conserva el contenido anterior</numerusform>
            <numerusform>Aviso... %n enlaces duros más conservan el contenido anterior</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Aviso... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Aviso... la copia de seguridad %1 se conserva aunque las copias de seguridad están desactivadas</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Causa: este algoritmo no puede detectar una contraseña incorrecta, así que se conserva el original</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>nombre de la copia de seguridad demasiado largo</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>no se puede crear la copia de seguridad</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>los 999 nombres numerados de copia de seguridad están ocupados</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>no se puede crear la copia de seguridad: %1; no se pudo eliminar %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>no se pueden establecer los permisos de la salida</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>no se puede escribir la salida</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>la salida temporal</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>otro programa ocupó el nombre de salida mientras tanto</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>no se puede dar nombre a la salida</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>no se puede eliminar el nombre temporal %1: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>la copia de seguridad</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>no se puede dar al original su nombre de copia de seguridad: %1; se conserva como %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (queda el marcador %1)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>el archivo cambió durante el proceso; la salida lo contiene tal como se leyó, la copia de seguridad %1 tal como está ahora (conservada)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>el archivo cambió durante el proceso; la salida lo contiene tal como se leyó</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>no se puede escribir la carpeta en el disco: %1; se conserva la copia de seguridad %2</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>no se puede escribir la salida en el disco: %1; se conserva la copia de seguridad %2</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>se conserva la copia de seguridad %1: otra salida no se pudo escribir en el disco</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>el proceso se detuvo antes de escribir la salida en el disco; se conserva la copia de seguridad %1</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>otro programa sustituyó la copia de seguridad %1; se conserva</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>no se puede comprobar la copia de seguridad %1: %2; se conserva</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>no se puede eliminar la copia de seguridad %1: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Eliminar: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>Calculando la suma de comprobación %1...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>El archivo se guardó correctamente.</translation>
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
        <translation>ERROR</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegible</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>nada que comprobar</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>algoritmo no compatible</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>%1 OK</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 con ERROR</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 faltan</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 ilegibles</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>%1 sin nada que comprobar</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>%1 con un algoritmo no compatible</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>%Ln línea con formato incorrecto</numerusform>
            <numerusform>%Ln líneas con formato incorrecto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>¡Introduzca una contraseña!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>La contraseña y su confirmación no coinciden.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>ocupa más de %1 MiB, demasiado para comprobar su firma</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>válida (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>no se puede usar libsodium</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>no es una clave pública de minisign (una línea &quot;untrusted comment:&quot; y la clave)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>la clave no son 42 bytes en base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>la clave no es una clave Ed25519 (&quot;Ed&quot;)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>no es una firma de minisign (&quot;untrusted comment:&quot;, la firma, &quot;trusted comment:&quot; y la firma global)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>la firma no son 74 bytes en base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>la firma no es ni &quot;Ed&quot; ni &quot;ED&quot;</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>la firma global no son 64 bytes en base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>no se puede comprobar (no se puede usar libsodium)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>clave desconocida (firmada con el ID de clave %1, no con la clave minisign %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>no se puede comprobar (falló BLAKE2b)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>no válida (la lista no es el texto firmado: cambiada, o de otro archivo)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>no válida (se cambió el comentario de confianza)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>clave minisign %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) no está instalado o es demasiado antiguo para comprobar firmas OpenPGP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>no se puede crear una carpeta de GnuPG en %1: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>no se puede usar GPGME</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>no se puede usar GnuPG: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1: no se pueden leer las claves: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1: no contiene ninguna clave OpenPGP</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>no se puede comprobar (hecha con una clave que no es de firma: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>clave desconocida (%1 no está en el anillo de claves)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>clave caducada (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>firma caducada (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>clave revocada (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>no se puede comprobar (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>falta (%1 no contiene ninguna firma OpenPGP)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>no se puede comprobar (la lista contiene más de un texto firmado)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>no se puede comprobar (no se puede leer el texto firmado en claro: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>falta (la entrada estándar no está firmada en claro)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>falta (la lista no está firmada en claro y no hay ningún %1.asc, .sig o .gpg junto a ella)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>no se puede comprobar (%1: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>falta (no hay ningún .minisig junto a la entrada estándar)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>falta (no hay ningún %1 junto a la lista)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>falló la escritura del tar</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>no se pudo empaquetar %n elemento</numerusform>
            <numerusform>no se pudieron empaquetar %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>falló la lectura del tar</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>no se puede empaquetar un socket</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>el archivo fue reemplazado mientras se empaquetaba</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>el enlace cambió mientras se empaquetaba</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>falló la lectura, el resto del archivo son ceros: %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>el archivo se acortó mientras se empaquetaba; el resto son ceros</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>el paquete necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 ya existe; no se reemplaza</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>no es un archivo tar, o está dañado: %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>un enlace duro a %1, que no es un archivo del paquete</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>los archivos de dispositivo, FIFO y sockets no se desempaquetan</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>está bajo el enlace simbólico %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>está bajo el archivo %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>el paquete contiene este nombre dos veces</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>el paquete contiene más elementos de los que caben en el disco</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>el paquete necesita más espacio del que tiene el disco</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>el nombre ya existe en la carpeta; no se reemplazó nada</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>un elemento sin nombre</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>un nombre absoluto</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>un nombre que sale de la carpeta (&quot;..&quot;)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>Falta la lista de palabras %1 o está dañada.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>El número de palabras debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>El sistema no pudo proporcionar números aleatorios.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>La longitud debe estar entre %1 y %2 caracteres.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Elija al menos un tipo de carácter.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Añada una o dos palabras más. Las palabras poco comunes son mejores.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Evite repetir palabras y caracteres.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Una sola palabra común es fácil de adivinar.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Las sustituciones previsibles, como «@» en lugar de «a», no ayudan mucho.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Todo en mayúsculas es casi tan fácil de adivinar como todo en minúsculas.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Poner mayúsculas no ayuda mucho.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Evite las secuencias.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Los patrones de teclado cortos son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Evite los años y las fechas recientes.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Las contraseñas cortas son fáciles de adivinar: use algunas palabras poco comunes.</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>menos de un segundo</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>siglos</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Muy débil: podría adivinarse en %1</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Débil: podría adivinarse en %1</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Aceptable: podría adivinarse en %1</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Fuerte: podría adivinarse en %1</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Muy fuerte</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>no hay un bucle de eventos en el que esperar al almacén de claves</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>otra solicitud al almacén de claves está esperando</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>el almacén de claves no respondió a una solicitud anterior</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>la espera del almacén de claves se interrumpió</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>el almacén de claves no respondió en %1 s</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>el almacén de claves no tiene un llavero predeterminado, y crear uno requeriría una respuesta del usuario</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>el almacén de claves se negó</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>no hay almacén de claves</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>¡Introduzca un texto para cifrar!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>¡Introduzca un texto para descifrar!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>¡Introduzca una contraseña!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>La contraseña y su confirmación no coinciden.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Algoritmo no compatible.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>No se puede cifrar el texto.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>No se puede descifrar el texto.</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Bloq Mayús está activado</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>Suma de comprobación %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>Actualizar %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Actualizar todo</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Verificar:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Valor que verificar</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Una suma de comprobación para comparar con las cinco de arriba</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calculando la suma de comprobación...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>¡Seleccione un archivo!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se encuentra el archivo!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>¡Introduzca un texto!</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1: la suma de %2 no es compatible (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Comprobando %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1: ERROR (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>¡Introduzca una suma de comprobación para verificar!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>¡Suma de comprobación %1 válida!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>¡No se encuentra la suma de comprobación!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Suelte aquí archivos y carpetas, o pulse Ctrl+D para añadir archivos.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Cifrar </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Cifrar archivos (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Descifrar archivos (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Añadir archivos (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Pegar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Suma de comprobación (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Quitar (Supr)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de comprobación</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Archivos: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Seleccionar &amp;todo	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>&amp;Añadir archivos</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>&amp;Cifrar	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>&amp;Descifrar	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>P&amp;ropiedades</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Archivos: %1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>&amp;Empaquetar en un solo archivo...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Generar contraseña</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Formada por</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Palabras</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Caracteres</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Número de palabras</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Guion (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Punto (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Guion bajo (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Letras mayúsculas</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>Ca&amp;ntidad:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>&amp;Separador:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Contraseña generada</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Copiar la contraseña; el portapapeles se vaciará pasado %n segundo</numerusform>
            <numerusform>Copiar la contraseña; el portapapeles se vaciará pasados %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Regenerar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>No se pudo crear una contraseña: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Entropía: %1 bits</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Frase de contraseña del archivo de identidad</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>El archivo de identidad %1 está sellado con una frase de contraseña. Introdúzcala para usar el archivo.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Frase de contraseña incorrecta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Frase de contraseña:</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>El archivo de destinatarios no se puede usar:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>Los nuevos archivos age deben cifrarse para destinatarios, pero no hay ningún archivo de destinatarios elegido. Elija uno en la pestaña Configuración.</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>El archivo de identidad no se puede usar:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Una identidad abre los archivos age cifrados para su clave pública. Dé la clave pública a quienes cifran archivos para usted; guarde el archivo de identidad para usted.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Nueva identidad...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nueva identidad</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Clave pública de un &amp;archivo...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Clave pública de un archivo de identidad</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>Archivo de &amp;identidad:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>Archivo de identidad</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Clave &amp;pública:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Clave pública</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Copiar la clave pública</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Guardar la nueva identidad</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>Archivos de identidad (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>No se pudo crear una nueva identidad.

Causa: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>ya existe un archivo con ese nombre; una identidad nunca se escribe sobre un archivo</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>La identidad no se guardó:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>halvane::PackDialog</name>
    <message>
        <source>Packing...</source>
        <translation>Empaquetando...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Empaquetando %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Desempaquetando...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Desempaquetando %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminado)</translation>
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
        <translation>Formato de archivo:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (autenticado)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>Los archivos age llevan una sal y una comprobación de integridad, y se abren con la herramienta age; al descifrar se leen ambos formatos</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Elegir la carpeta de salida antes de procesar</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Usar la carpeta original como carpeta de salida</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Codificar los datos de salida en hexadecimal</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Hacer copia de seguridad de los archivos originales</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Mostrar la barra de desplazamiento horizontal en los campos de texto</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>Los cambios del algoritmo, la carpeta de salida, la codificación hexadecimal y la copia de seguridad se aplican la próxima vez que se inicie Halvane. El formato de archivo se aplica de inmediato.</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>Cifrado age:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>C&amp;ontraseña</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>Cifrar los archivos age con la contraseña</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>&amp;Destinatarios</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>Cifrar los archivos age para los destinatarios</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>Los nuevos archivos age se abren con las identidades de las personas del archivo de destinatarios; no hace falta contraseña</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>Archivo de destinatarios:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Ninguno elegido</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>Archivo de destinatarios</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>E&amp;legir...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Elegir el archivo de destinatarios</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Va&amp;ciar</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Olvidar el archivo de destinatarios</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>Archivos de &amp;identidad:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>Archivos de identidad</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Se prueban primero al descifrar archivos age; solo se pide contraseña para los archivos sellados con una</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;ñadir...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Añadir archivos de identidad</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Quita&amp;r</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Quitar los archivos de identidad seleccionados</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Elegir un archivo de destinatarios</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>Archivos de destinatarios (*.txt *.pub authorized_keys);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Este archivo de destinatarios no se puede usar:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Este archivo de identidad no se puede usar:
%1

Causa: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Anillo de claves para listas firmadas:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Anillo de claves para listas de sumas de comprobación firmadas</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>Los archivos de sumas de comprobación solo se comprueban con una firma OpenPGP válida de una clave de este archivo (firmados en claro, o LIST.asc, LIST.sig o LIST.gpg junto a la lista)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Elegir el anillo de claves</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Quitar el anillo de claves</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Elegir un anillo de claves</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Anillos de claves y claves (*.gpg *.kbx *.asc *.pgp *.key);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Seguridad de la contraseña</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Contraseña débil</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>Esta contraseña podría adivinarse en %1. ¿Cifrar de todos modos?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Cifrar </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Cifrar texto (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Pegar (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Copiar texto original</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Suma de comprobación (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Borrar texto</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Descifrar</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Descifrar texto (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Copiar texto cifrado</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>Pegar en el texto original</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de comprobación</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Borrar texto original</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>Pegar en el texto cifrado</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Borrar texto cifrado</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Texto cifrado</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Este texto no se abre con una identidad: necesita la contraseña.

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Versión %1 (64 bits)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Contenido de la carpeta</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Exportar sumas de comprobación</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Incluir el nombre del archivo</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Incluir la ruta del archivo</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Incluir el nombre del algoritmo hash</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Sumas de comprobación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>¡Seleccione al menos una opción!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>Archivo TXT (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calculando la suma de comprobación...</translation>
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
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calculando la suma de comprobación...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Cifrar con esta contraseña:</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Descifrar con esta contraseña:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Cifrar con Halvane</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Descifrar con Halvane</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>Con&amp;firmar:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Cifrar</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Descifrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Estos nombres no son texto UTF-8, que la lista de archivos no puede contener; se han omitido:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>No se encuentra el archivo:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>No se encuentra ninguno de estos archivos y carpetas:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Generar una contraseña</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Generar contraseña</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>&amp;Cifrar archivos</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>&amp;Descifrar archivos</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>&amp;Suma de comprobación</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Generar y exportar</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>&amp;Verificar archivo de sumas de comprobación...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>Tema &amp;oscuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Buscar &amp;actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>No se pudo guardar la contraseña en el almacén de claves del escritorio, así que no se recordará.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>El almacén de claves no la conservó.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Restablecer la configuración predeterminada</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>¿Restablecer la configuración predeterminada? Cada opción volverá a su valor predeterminado.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>&amp;Cifrar texto</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>&amp;Descifrar texto</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>No se puede mostrar el archivo de ayuda: no se encontró ningún programa para abrirlo.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>No se encuentra el archivo de ayuda. Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Seleccione la carpeta de salida.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Verificar archivo de sumas de comprobación</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>Archivos de sumas de comprobación (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Empaquetar...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>C&amp;laves...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>&amp;Más sumas de comprobación...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 no se abre con una identidad: necesita la contraseña.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 contiene archivos y carpetas empaquetados. ¿Desempaquetarlo en una carpeta junto a él?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n archivo descifrado contiene archivos y carpetas empaquetados. ¿Desempaquetarlo en una carpeta junto a él?</numerusform>
            <numerusform>%n archivos descifrados contienen archivos y carpetas empaquetados. ¿Desempaquetar cada uno en una carpeta junto a él?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Desempaquetar</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1: no se pudo crear una carpeta para él</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1: no se desempaquetó nada: %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1: desempaquetado en %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Primero añada a la lista los archivos y carpetas que desea empaquetar.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>Empaquetar en un solo archivo</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>Archivos empaquetados (*.tar.age);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 ya existe. Empaquetar nunca reemplaza un archivo: elija otro nombre.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>No se empaquetó nada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n elemento empaquetado en %1.</numerusform>
            <numerusform>%n elementos empaquetados en %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Más sumas de comprobación</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>Calculando las sumas de comprobación...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>¡Seleccione un archivo!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se encuentra el archivo!</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Tiempo total: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Procesando archivos, espere...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Tiempo total: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Cifrando texto...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Descifrando texto...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Ya no existe.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Último acceso:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permisos:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de comprobación</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Verificar archivo de sumas de comprobación - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Leyendo el archivo de sumas de comprobación...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Mostrar solo los problemas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>No se puede leer el archivo de sumas de comprobación: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>Comprobando %1 (%2%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>No se encontraron líneas de suma de comprobación con el formato correcto.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>Comprobando la firma...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>Se rechaza el archivo de sumas de comprobación: su firma no es válida.</translation>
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
        <translation>Actualización</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>Hay una nueva versión disponible: %1

¿Desea visitar la página de descarga ahora?</translation>
    </message>
</context>
</TS>
