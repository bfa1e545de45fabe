<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AgeCause</name>
    <message>
        <source>the file is damaged or was changed</source>
        <translation>le fichier est endommagé ou a été modifié</translation>
    </message>
    <message>
        <source>not an age file</source>
        <translation>ce n’est pas un fichier age</translation>
    </message>
    <message>
        <source>made for a version of the age format other than v1</source>
        <translation>créé pour une version du format age autre que v1</translation>
    </message>
    <message>
        <source>not an age passphrase file (it is encrypted to age keys)</source>
        <translation>ce n’est pas un fichier age à phrase secrète (il est chiffré pour des clés age)</translation>
    </message>
    <message>
        <source>wrong passphrase</source>
        <translation>phrase secrète incorrecte</translation>
    </message>
    <message>
        <source>the file is cut short (its end is missing)</source>
        <translation>le fichier est tronqué (sa fin manque)</translation>
    </message>
    <message>
        <source>the file goes on after its end (extra data was added)</source>
        <translation>le fichier continue après sa fin (des données ont été ajoutées)</translation>
    </message>
    <message>
        <source>the file is damaged or was changed (a passphrase file with other recipients)</source>
        <translation>le fichier est endommagé ou a été modifié (un fichier à phrase secrète avec d’autres destinataires)</translation>
    </message>
    <message>
        <source>the ASCII armor is damaged or was changed</source>
        <translation>l’armure ASCII est endommagée ou a été modifiée</translation>
    </message>
    <message>
        <source>there is text after the end of the ASCII armor</source>
        <translation>du texte suit la fin de l’armure ASCII</translation>
    </message>
    <message>
        <source>no random numbers</source>
        <translation>aucun nombre aléatoire disponible</translation>
    </message>
    <message>
        <source>the payload key could not be derived</source>
        <translation>la clé des données n’a pas pu être dérivée</translation>
    </message>
    <message>
        <source>the work factor must be at least 1</source>
        <translation>le facteur de travail doit être au moins 1</translation>
    </message>
    <message>
        <source>the work factor %1 is above %2</source>
        <translation>le facteur de travail %1 dépasse %2</translation>
    </message>
    <message>
        <source>the key for work factor %1 could not be computed (not enough memory?)</source>
        <translation>la clé pour le facteur de travail %1 n’a pas pu être calculée (mémoire insuffisante&#xa0;?)</translation>
    </message>
    <message>
        <source>the header size changed</source>
        <translation>la taille de l’en-tête a changé</translation>
    </message>
    <message>
        <source>the encryption failed</source>
        <translation>le chiffrement a échoué</translation>
    </message>
    <message>
        <source>the header MAC could not be computed</source>
        <translation>le MAC de l’en-tête n’a pas pu être calculé</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>no identity matched</source>
        <translation>aucune identité ne correspond</translation>
    </message>
    <message>
        <source>the file is sealed with a passphrase</source>
        <translation>le fichier est scellé par une phrase secrète</translation>
    </message>
    <message>
        <source>the identity file is sealed with a passphrase</source>
        <translation>le fichier d’identité est scellé par une phrase secrète</translation>
    </message>
    <message>
        <source>the file exists already (it is not overwritten)</source>
        <translation>le fichier existe déjà (il n’est pas écrasé)</translation>
    </message>
    <message>
        <source>a key could not be computed</source>
        <translation>une clé n’a pas pu être calculée</translation>
    </message>
    <message>
        <source>the OpenSSH private key is damaged</source>
        <translation>la clé privée OpenSSH est endommagée</translation>
    </message>
    <message>
        <source>RSA keys need at least %1 bits; this one has %2</source>
        <translation>les clés RSA exigent au moins %1 bits&#xa0;; celle-ci en a %2</translation>
    </message>
</context>
<context>
    <name>BatchLog</name>
    <message>
        <source>Hex: Enabled</source>
        <translation>Hex&#xa0;: activé</translation>
    </message>
    <message>
        <source>Hex: Disabled</source>
        <translation>Hex&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed, %3 skipped</source>
        <translation>%1 réussi(s), %2 en échec, %3 ignoré(s)</translation>
    </message>
    <message numerus="yes">
        <source>%n unencrypted backups (_bak_) remain beside the encrypted files; they are not protected.</source>
        <translation>
            <numerusform>%n sauvegarde non chiffrée (_bak_) reste à côté de son fichier chiffré&#xa0;; elle n’est pas protégée.</numerusform>
            <numerusform>%n sauvegardes non chiffrées (_bak_) restent à côté des fichiers chiffrés&#xa0;; elles ne sont pas protégées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Algorithm: %1</source>
        <translation>Algorithme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Encrypting %1...</source>
        <translation>Chiffrement de %1...</translation>
    </message>
    <message>
        <source>Decrypting %1...</source>
        <translation>Déchiffrement de %1...</translation>
    </message>
    <message>
        <source>the name is not valid UTF-8; process it with halvane-cli</source>
        <translation>le nom n’est pas en UTF-8 valide&#xa0;; traitez-le avec halvane-cli</translation>
    </message>
    <message>
        <source>File not found... %1</source>
        <translation>Fichier introuvable... %1</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes: %1</source>
        <translation>impossible de lire les attributs du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Encrypting folder... %1</source>
        <translation>Chiffrement du dossier... %1</translation>
    </message>
    <message>
        <source>Decrypting folder... %1</source>
        <translation>Déchiffrement du dossier... %1</translation>
    </message>
    <message numerus="yes">
        <source>Folder contains %n files</source>
        <translation>
            <numerusform>Le dossier contient %n fichier</numerusform>
            <numerusform>Le dossier contient %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Error... Unable to read folder %1</source>
        <translation>Erreur... Impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>In: %1</source>
        <translation>Entrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cause: %1</source>
        <translation>Cause&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error... Unsupported algorithm!</source>
        <translation>Erreur... Algorithme non pris en charge&#xa0;!</translation>
    </message>
    <message>
        <source>the data does not fill whole blocks</source>
        <translation>les données ne remplissent pas des blocs entiers</translation>
    </message>
    <message>
        <source>not encrypted with this algorithm and Hex setting</source>
        <translation>pas chiffré avec cet algorithme et ce réglage Hex</translation>
    </message>
    <message>
        <source>Error... Wrong password!</source>
        <translation>Erreur... Mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>another password or algorithm (the padding does not match)</source>
        <translation>un autre mot de passe ou algorithme (le remplissage ne correspond pas)</translation>
    </message>
    <message>
        <source>writing the output failed: %1</source>
        <translation>l’écriture de la sortie a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>writing the output failed (disk full, size limit or I/O error)</source>
        <translation>l’écriture de la sortie a échoué (disque plein, limite de taille ou erreur d’E/S)</translation>
    </message>
    <message>
        <source>the path is longer than %1 bytes</source>
        <translation>le chemin dépasse %1 octets</translation>
    </message>
    <message>
        <source>the cipher engine failed with code %1</source>
        <translation>le moteur de chiffrement a échoué avec le code %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>another program replaced %1 during the job</source>
        <translation>un autre programme a remplacé %1 pendant la tâche</translation>
    </message>
    <message>
        <source>cannot check %1: %2</source>
        <translation>impossible de vérifier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error... Unable to process file!</source>
        <translation>Erreur... Impossible de traiter le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Format: age (scrypt)</source>
        <translation>Format&#xa0;: age (scrypt)</translation>
    </message>
    <message>
        <source>Format: age (public keys)</source>
        <translation>Format&#xa0;: age (clés publiques)</translation>
    </message>
    <message>
        <source>the batch was stopped; the file was left as it was</source>
        <translation>le traitement a été arrêté&#xa0;; le fichier est resté tel quel</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>an unexpected failure</source>
        <translation>un échec inattendu</translation>
    </message>
    <message>
        <source>; could not remove %1</source>
        <translation>; impossible de supprimer %1</translation>
    </message>
    <message>
        <source>; the original is kept as %1</source>
        <translation>; l’original est conservé sous le nom %1</translation>
    </message>
    <message>
        <source>Skipped... the temporary output of another run</source>
        <translation>Ignoré... la sortie temporaire d’un autre traitement</translation>
    </message>
    <message>
        <source>a symbolic link: process the file it leads to, or use an output folder</source>
        <translation>un lien symbolique&#xa0;: traitez le fichier vers lequel il pointe, ou utilisez un dossier de sortie</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s attributes</source>
        <translation>impossible de lire les attributs du fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>being processed by another run</source>
        <translation>en cours de traitement par un autre traitement</translation>
    </message>
    <message>
        <source>cannot lock the file</source>
        <translation>impossible de verrouiller le fichier</translation>
    </message>
    <message>
        <source>Skipped... a temporary file left by a run that was stopped (halvane-cli --clean-up lists and removes such files)</source>
        <translation>Ignoré... un fichier temporaire laissé par un traitement arrêté (halvane-cli --clean-up liste et supprime ces fichiers)</translation>
    </message>
    <message>
        <source>another program replaced the file meanwhile</source>
        <translation>un autre programme a remplacé le fichier entre-temps</translation>
    </message>
    <message>
        <source>Skipped... already encrypted (age)</source>
        <translation>Ignoré... déjà chiffré (age)</translation>
    </message>
    <message>
        <source>Skipped... %1</source>
        <translation>Ignoré... %1</translation>
    </message>
    <message>
        <source>Skipped... already processed in this batch</source>
        <translation>Ignoré... déjà traité dans ce lot</translation>
    </message>
    <message>
        <source>cannot create the output folder</source>
        <translation>impossible de créer le dossier de sortie</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>all 999 numbered names are taken</source>
        <translation>les 999 noms numérotés sont tous pris</translation>
    </message>
    <message>
        <source>cannot create the output</source>
        <translation>impossible de créer la sortie</translation>
    </message>
    <message>
        <source>Encrypting file...</source>
        <translation>Chiffrement du fichier...</translation>
    </message>
    <message>
        <source>Decrypting file...</source>
        <translation>Déchiffrement du fichier...</translation>
    </message>
    <message>
        <source>Out: %1</source>
        <translation>Sortie&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Warning... %n other hard link(s) keep the old content</source>
        <translation>
            <numerusform>Avertissement... %n autre lien physique garde l’ancien contenu</numerusform>
            <numerusform>Avertissement... %n autres liens physiques gardent l’ancien contenu</numerusform>
        </translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Réussi&#xa0;!</translation>
    </message>
    <message>
        <source>Warning... %1</source>
        <translation>Avertissement... %1</translation>
    </message>
    <message>
        <source>Warning... the backup %1 is kept although backups are off</source>
        <translation>Avertissement... la sauvegarde %1 est conservée bien que les sauvegardes soient désactivées</translation>
    </message>
    <message>
        <source>Cause: this algorithm cannot tell a wrong password, so the original is kept</source>
        <translation>Cause&#xa0;: cet algorithme ne peut pas détecter un mot de passe incorrect, l’original est donc conservé</translation>
    </message>
    <message>
        <source>backup name too long</source>
        <translation>nom de sauvegarde trop long</translation>
    </message>
    <message>
        <source>cannot make the backup</source>
        <translation>impossible de créer la sauvegarde</translation>
    </message>
    <message>
        <source>all 999 numbered backup names are taken</source>
        <translation>les 999 noms de sauvegarde numérotés sont tous pris</translation>
    </message>
    <message>
        <source>cannot make the backup: %1; could not remove %2</source>
        <translation>impossible de créer la sauvegarde&#xa0;: %1&#xa0;; impossible de supprimer %2</translation>
    </message>
    <message>
        <source>cannot set the output&apos;s permissions</source>
        <translation>impossible de définir les permissions de la sortie</translation>
    </message>
    <message>
        <source>cannot write the output</source>
        <translation>impossible d’écrire la sortie</translation>
    </message>
    <message>
        <source>the temporary output</source>
        <translation>la sortie temporaire</translation>
    </message>
    <message>
        <source>another program took the output name meanwhile</source>
        <translation>un autre programme a pris le nom de sortie entre-temps</translation>
    </message>
    <message>
        <source>cannot name the output</source>
        <translation>impossible de nommer la sortie</translation>
    </message>
    <message>
        <source>cannot remove the temporary name %1: %2</source>
        <translation>impossible de supprimer le nom temporaire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>la sauvegarde</translation>
    </message>
    <message>
        <source>cannot give the original its backup name: %1; it is kept as %2</source>
        <translation>impossible de donner à l’original son nom de sauvegarde&#xa0;: %1&#xa0;; il est conservé sous le nom %2</translation>
    </message>
    <message>
        <source> (the placeholder %1 is left)</source>
        <translation> (l’espace réservé %1 reste)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read, the backup %1 as it is now (kept)</source>
        <translation>le fichier a changé pendant le traitement&#xa0;; la sortie le contient tel qu’il a été lu, la sauvegarde %1 tel qu’il est maintenant (conservée)</translation>
    </message>
    <message>
        <source>the file changed while it was processed; the output holds it as it was read</source>
        <translation>le fichier a changé pendant le traitement&#xa0;; la sortie le contient tel qu’il a été lu</translation>
    </message>
    <message>
        <source>cannot write the folder to disk: %1; the backup %2 is kept</source>
        <translation>impossible d’écrire le dossier sur le disque&#xa0;: %1&#xa0;; la sauvegarde %2 est conservée</translation>
    </message>
    <message>
        <source>cannot write the output to disk: %1; the backup %2 is kept</source>
        <translation>impossible d’écrire la sortie sur le disque&#xa0;: %1&#xa0;; la sauvegarde %2 est conservée</translation>
    </message>
    <message>
        <source>the backup %1 is kept: another output could not be written to disk</source>
        <translation>la sauvegarde %1 est conservée&#xa0;: une autre sortie n’a pas pu être écrite sur le disque</translation>
    </message>
    <message>
        <source>the batch was stopped before the output was written to disk; the backup %1 is kept</source>
        <translation>le traitement a été arrêté avant que la sortie soit écrite sur le disque&#xa0;; la sauvegarde %1 est conservée</translation>
    </message>
    <message>
        <source>the backup %1 was replaced by another program; it is kept</source>
        <translation>la sauvegarde %1 a été remplacée par un autre programme&#xa0;; elle est conservée</translation>
    </message>
    <message>
        <source>cannot check the backup %1: %2; it is kept</source>
        <translation>impossible de vérifier la sauvegarde %1&#xa0;: %2&#xa0;; elle est conservée</translation>
    </message>
    <message>
        <source>cannot delete the backup %1: %2</source>
        <translation>impossible de supprimer la sauvegarde %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Delete: %1</source>
        <translation>Suppression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ChecksumExport</name>
    <message>
        <source>Computing %1 checksum...</source>
        <translation>Calcul de la somme de contrôle %1...</translation>
    </message>
    <message>
        <source>Unable to save file!</source>
        <translation>Impossible d’enregistrer le fichier&#xa0;!</translation>
    </message>
    <message>
        <source>File has been saved successfully.</source>
        <translation>Le fichier a été enregistré.</translation>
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
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>nothing to check</source>
        <translation>rien à vérifier</translation>
    </message>
    <message>
        <source>digest not supported</source>
        <translation>algorithme non pris en charge</translation>
    </message>
    <message>
        <source>%1 OK</source>
        <translation>%1 OK</translation>
    </message>
    <message>
        <source>%1 FAILED</source>
        <translation>%1 en ÉCHEC</translation>
    </message>
    <message>
        <source>%1 missing</source>
        <translation>%1 absent(s)</translation>
    </message>
    <message>
        <source>%1 unreadable</source>
        <translation>%1 illisible(s)</translation>
    </message>
    <message>
        <source>%1 with nothing to check</source>
        <translation>%1 sans rien à vérifier</translation>
    </message>
    <message>
        <source>%1 with a digest not supported</source>
        <translation>%1 avec un algorithme non pris en charge</translation>
    </message>
    <message numerus="yes">
        <source>%Ln improperly formatted lines</source>
        <translation>
            <numerusform>%Ln ligne mal formée</numerusform>
            <numerusform>%Ln lignes mal formées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CryptOptions</name>
    <message>
        <source>Please enter a password!</source>
        <translation>Veuillez saisir un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Password and confirm password do not match.</source>
        <translation>Le mot de passe et sa confirmation ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>ListSignature</name>
    <message>
        <source>it is larger than %1 MiB, too large to check its signature</source>
        <translation>il dépasse %1 Mio, trop gros pour vérifier sa signature</translation>
    </message>
    <message>
        <source>good (%1)</source>
        <translation>valide (%1)</translation>
    </message>
    <message>
        <source>libsodium cannot be used</source>
        <translation>libsodium est inutilisable</translation>
    </message>
    <message>
        <source>not a minisign public key (an &quot;untrusted comment:&quot; line and the key)</source>
        <translation>pas une clé publique minisign (une ligne «&#xa0;untrusted comment:&#xa0;» et la clé)</translation>
    </message>
    <message>
        <source>the key is not 42 bytes of base64</source>
        <translation>la clé ne fait pas 42 octets en base64</translation>
    </message>
    <message>
        <source>the key is not an Ed25519 key (&quot;Ed&quot;)</source>
        <translation>la clé n’est pas une clé Ed25519 («&#xa0;Ed&#xa0;»)</translation>
    </message>
    <message>
        <source>not a minisign signature (&quot;untrusted comment:&quot;, the signature, &quot;trusted comment:&quot; and the global signature)</source>
        <translation>pas une signature minisign («&#xa0;untrusted comment:&#xa0;», la signature, «&#xa0;trusted comment:&#xa0;» et la signature globale)</translation>
    </message>
    <message>
        <source>the signature is not 74 bytes of base64</source>
        <translation>la signature ne fait pas 74 octets en base64</translation>
    </message>
    <message>
        <source>the signature is neither &quot;Ed&quot; nor &quot;ED&quot;</source>
        <translation>la signature n’est ni «&#xa0;Ed&#xa0;» ni «&#xa0;ED&#xa0;»</translation>
    </message>
    <message>
        <source>the global signature is not 64 bytes of base64</source>
        <translation>la signature globale ne fait pas 64 octets en base64</translation>
    </message>
    <message>
        <source>cannot be checked (libsodium cannot be used)</source>
        <translation>invérifiable (libsodium est inutilisable)</translation>
    </message>
    <message>
        <source>unknown key (signed by key ID %1, not by the minisign key %2)</source>
        <translation>clé inconnue (signée par la clé d’ID %1, pas par la clé minisign %2)</translation>
    </message>
    <message>
        <source>cannot be checked (BLAKE2b failed)</source>
        <translation>invérifiable (échec de BLAKE2b)</translation>
    </message>
    <message>
        <source>bad (the list is not the text that was signed: changed, or another file&apos;s)</source>
        <translation>invalide (la liste n’est pas le texte signé&#xa0;: modifiée, ou celle d’un autre fichier)</translation>
    </message>
    <message>
        <source>bad (the trusted comment was changed)</source>
        <translation>invalide (le commentaire de confiance a été modifié)</translation>
    </message>
    <message>
        <source>minisign key %1</source>
        <translation>clé minisign %1</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed, or too old to check OpenPGP signatures</source>
        <translation>GnuPG (gpg) n’est pas installé, ou trop ancien pour vérifier les signatures OpenPGP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: illisible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1&#xa0;: pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot make a GnuPG folder in %1: %2</source>
        <translation>impossible de créer un dossier GnuPG dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>GPGME cannot be used</source>
        <translation>GPGME est inutilisable</translation>
    </message>
    <message>
        <source>GnuPG cannot be used: %1</source>
        <translation>GnuPG est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: the keys cannot be read: %2</source>
        <translation>%1&#xa0;: les clés sont illisibles&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: holds no OpenPGP key</source>
        <translation>%1&#xa0;: ne contient aucune clé OpenPGP</translation>
    </message>
    <message>
        <source>cannot be checked (made with a key that is not for signing: %1)</source>
        <translation>invérifiable (faite avec une clé qui n’est pas destinée à signer&#xa0;: %1)</translation>
    </message>
    <message>
        <source>unknown key (%1 is not in the keyring)</source>
        <translation>clé inconnue (%1 n’est pas dans le trousseau)</translation>
    </message>
    <message>
        <source>expired key (%1)</source>
        <translation>clé expirée (%1)</translation>
    </message>
    <message>
        <source>expired signature (%1)</source>
        <translation>signature expirée (%1)</translation>
    </message>
    <message>
        <source>revoked key (%1)</source>
        <translation>clé révoquée (%1)</translation>
    </message>
    <message>
        <source>cannot be checked (%1)</source>
        <translation>invérifiable (%1)</translation>
    </message>
    <message>
        <source>missing (%1 holds no OpenPGP signature)</source>
        <translation>absente (%1 ne contient aucune signature OpenPGP)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>cannot be checked (the list holds more than one signed text)</source>
        <translation>invérifiable (la liste contient plus d’un texte signé)</translation>
    </message>
    <message>
        <source>cannot be checked (the clear-signed text cannot be read: %1)</source>
        <translation>invérifiable (le texte signé en clair est illisible&#xa0;: %1)</translation>
    </message>
    <message>
        <source>missing (standard input is not clear-signed)</source>
        <translation>absente (l’entrée standard n’est pas signée en clair)</translation>
    </message>
    <message>
        <source>missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)</source>
        <translation>absente (la liste n’est pas signée en clair, et aucun %1.asc, .sig ou .gpg n’est à côté)</translation>
    </message>
    <message>
        <source>cannot be checked (%1: %2)</source>
        <translation>invérifiable (%1&#xa0;: %2)</translation>
    </message>
    <message>
        <source>missing (no .minisig beside standard input)</source>
        <translation>absente (aucun .minisig à côté de l’entrée standard)</translation>
    </message>
    <message>
        <source>missing (no %1 beside the list)</source>
        <translation>absente (aucun %1 à côté de la liste)</translation>
    </message>
</context>
<context>
    <name>Pack</name>
    <message>
        <source>the tar writer failed</source>
        <translation>l’écriture du tar a échoué</translation>
    </message>
    <message numerus="yes">
        <source>%n entries could not be packed</source>
        <translation>
            <numerusform>%n élément n’a pas pu être archivé</numerusform>
            <numerusform>%n éléments n’ont pas pu être archivés</numerusform>
        </translation>
    </message>
    <message>
        <source>the tar reader failed</source>
        <translation>la lecture du tar a échoué</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>a socket cannot be packed</source>
        <translation>un socket ne peut pas être archivé</translation>
    </message>
    <message>
        <source>the file was replaced while it was packed</source>
        <translation>le fichier a été remplacé pendant l’archivage</translation>
    </message>
    <message>
        <source>the link was changed while it was packed</source>
        <translation>le lien a été modifié pendant l’archivage</translation>
    </message>
    <message>
        <source>reading failed, the rest of the file is zeros: %1</source>
        <translation>la lecture a échoué, le reste du fichier est rempli de zéros : %1</translation>
    </message>
    <message>
        <source>the file became shorter while it was packed; the rest is zeros</source>
        <translation>le fichier a raccourci pendant l’archivage ; le reste est rempli de zéros</translation>
    </message>
    <message>
        <source>the archive needs a file name</source>
        <translation>l’archive doit avoir un nom de fichier</translation>
    </message>
    <message>
        <source>%1 exists; it is not replaced</source>
        <translation>%1 existe déjà ; il n’est pas remplacé</translation>
    </message>
    <message>
        <source>not a tar archive, or a damaged one: %1</source>
        <translation>pas une archive tar, ou une archive endommagée : %1</translation>
    </message>
    <message>
        <source>a hard link to %1, which is no file of the archive</source>
        <translation>un lien physique vers %1, qui n’est pas un fichier de l’archive</translation>
    </message>
    <message>
        <source>device files, fifos and sockets are not unpacked</source>
        <translation>les fichiers de périphérique, les FIFO et les sockets ne sont pas extraits</translation>
    </message>
    <message>
        <source>it lies beneath the symbolic link %1</source>
        <translation>il se trouve sous le lien symbolique %1</translation>
    </message>
    <message>
        <source>it lies beneath the file %1</source>
        <translation>il se trouve sous le fichier %1</translation>
    </message>
    <message>
        <source>the archive holds this name twice</source>
        <translation>l’archive contient ce nom deux fois</translation>
    </message>
    <message>
        <source>the archive holds more entries than the disk has room for</source>
        <translation>l’archive contient plus d’éléments que le disque ne peut en accueillir</translation>
    </message>
    <message>
        <source>the archive needs more room than the disk has</source>
        <translation>l’archive a besoin de plus d’espace que le disque n’en a</translation>
    </message>
    <message>
        <source>the name is taken in the folder; nothing was replaced</source>
        <translation>le nom est déjà pris dans le dossier ; rien n’a été remplacé</translation>
    </message>
    <message>
        <source>an entry without a name</source>
        <translation>un élément sans nom</translation>
    </message>
    <message>
        <source>an absolute name</source>
        <translation>un nom absolu</translation>
    </message>
    <message>
        <source>a name that leads out of the folder (&quot;..&quot;)</source>
        <translation>un nom qui sort du dossier (« .. »)</translation>
    </message>
</context>
<context>
    <name>PasswordGenerator</name>
    <message>
        <source>The word list %1 is missing or damaged.</source>
        <translation>La liste de mots %1 est absente ou endommagée.</translation>
    </message>
    <message>
        <source>The number of words must be between %1 and %2.</source>
        <translation>Le nombre de mots doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>No random numbers could be had from the system.</source>
        <translation>Le système n’a pu fournir aucun nombre aléatoire.</translation>
    </message>
    <message>
        <source>The length must be between %1 and %2 characters.</source>
        <translation>La longueur doit être comprise entre %1 et %2 caractères.</translation>
    </message>
    <message>
        <source>Choose at least one kind of character.</source>
        <translation>Choisissez au moins un type de caractères.</translation>
    </message>
</context>
<context>
    <name>PasswordStrength</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Ajoutez un ou deux mots. Les mots peu courants sont préférables.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Évitez les mots et les caractères répétés.</translation>
    </message>
    <message>
        <source>A single common word is easy to guess.</source>
        <translation>Un seul mot courant est facile à deviner.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Les substitutions prévisibles comme «&#xa0;@&#xa0;» au lieu de «&#xa0;a&#xa0;» n’aident pas beaucoup.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tout en majuscules est presque aussi facile à deviner que tout en minuscules.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Les majuscules n’aident pas beaucoup.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Évitez les suites de caractères.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Les courtes suites de touches du clavier sont faciles à deviner.</translation>
    </message>
    <message>
        <source>Avoid recent years and dates.</source>
        <translation>Évitez les années et les dates récentes.</translation>
    </message>
    <message>
        <source>Short passwords are easy to guess: use a few uncommon words.</source>
        <translation>Les mots de passe courts sont faciles à deviner&#xa0;: utilisez quelques mots peu courants.</translation>
    </message>
    <message>
        <source>less than a second</source>
        <translation>moins d’une seconde</translation>
    </message>
    <message>
        <source>centuries</source>
        <translation>plusieurs siècles</translation>
    </message>
    <message>
        <source>Very weak: could be guessed in %1</source>
        <translation>Très faible&#xa0;: pourrait être deviné en %1</translation>
    </message>
    <message>
        <source>Weak: could be guessed in %1</source>
        <translation>Faible&#xa0;: pourrait être deviné en %1</translation>
    </message>
    <message>
        <source>Fair: could be guessed in %1</source>
        <translation>Moyen&#xa0;: pourrait être deviné en %1</translation>
    </message>
    <message>
        <source>Strong: could be guessed in %1</source>
        <translation>Fort&#xa0;: pourrait être deviné en %1</translation>
    </message>
    <message>
        <source>Very strong</source>
        <translation>Très fort</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>there is no event loop to wait for the secret store in</source>
        <translation>il n’y a pas de boucle d’événements pour attendre le trousseau de clés</translation>
    </message>
    <message>
        <source>another request to the secret store is waiting</source>
        <translation>une autre demande au trousseau de clés est en attente</translation>
    </message>
    <message>
        <source>the secret store has not answered an earlier request</source>
        <translation>le trousseau de clés n’a pas répondu à une demande précédente</translation>
    </message>
    <message>
        <source>the wait for the secret store was cut short</source>
        <translation>l’attente du trousseau de clés a été interrompue</translation>
    </message>
    <message>
        <source>the secret store did not answer within %1 s</source>
        <translation>le trousseau de clés n’a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>the secret store has no default keyring, and creating one would need an answer from the user</source>
        <translation>le trousseau de clés n’a pas de trousseau par défaut, et en créer un demanderait une réponse de l’utilisateur</translation>
    </message>
    <message>
        <source>the secret store refused</source>
        <translation>le trousseau de clés a refusé</translation>
    </message>
    <message>
        <source>no secret store</source>
        <translation>aucun trousseau de clés</translation>
    </message>
</context>
<context>
    <name>TextCrypt</name>
    <message>
        <source>Please enter a text to encrypt!</source>
        <translation>Veuillez saisir un texte à chiffrer&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter a text to decrypt!</source>
        <translation>Veuillez saisir un texte à déchiffrer&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter a password!</source>
        <translation>Veuillez saisir un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Password and confirm password does not match.</source>
        <translation>Le mot de passe et sa confirmation ne correspondent pas.</translation>
    </message>
    <message>
        <source>Unsupported algorithm.</source>
        <translation>Algorithme non pris en charge.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Unable to encrypt text.</source>
        <translation>Impossible de chiffrer le texte.</translation>
    </message>
    <message>
        <source>Unable to decrypt text.</source>
        <translation>Impossible de déchiffrer le texte.</translation>
    </message>
</context>
<context>
    <name>halvane::CapsLockWarning</name>
    <message>
        <source>Caps Lock is on</source>
        <translation>Verr. Maj est activé</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumPanel</name>
    <message>
        <source>%1 checksum</source>
        <translation>Somme de contrôle %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh %1</source>
        <translation>Actualiser %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Refresh all</source>
        <translation>Tout actualiser</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Verify:</source>
        <translation>Vérifier&#xa0;:</translation>
    </message>
    <message>
        <source>Verify value</source>
        <translation>Valeur à vérifier</translation>
    </message>
    <message>
        <source>A checksum to compare with the five above</source>
        <translation>Une somme de contrôle à comparer aux cinq ci-dessus</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calcul de la somme de contrôle...</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Veuillez sélectionner un fichier&#xa0;!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter a text!</source>
        <translation>Veuillez saisir un texte&#xa0;!</translation>
    </message>
    <message>
        <source>%1: the digest of %2 is not supported (%3)</source>
        <translation>%1&#xa0;: la somme de %2 n’est pas prise en charge (%3)</translation>
    </message>
    <message>
        <source>Checking %1...</source>
        <translation>Vérification de %1...</translation>
    </message>
    <message>
        <source>%1: OK (%2)</source>
        <translation>%1&#xa0;: OK (%2)</translation>
    </message>
    <message>
        <source>%1: FAILED (%2)</source>
        <translation>%1&#xa0;: ÉCHEC (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1&#xa0;: lecture impossible (%2)</translation>
    </message>
</context>
<context>
    <name>halvane::ChecksumVerify</name>
    <message>
        <source>Please enter a checksum to verify!</source>
        <translation>Veuillez saisir une somme de contrôle à vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>Valid %1 checksum!</source>
        <translation>Somme de contrôle %1 valide&#xa0;!</translation>
    </message>
    <message>
        <source>Checksum is not found!</source>
        <translation>Somme de contrôle introuvable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>halvane::FileListModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
</context>
<context>
    <name>halvane::FileListView</name>
    <message>
        <source>Drop files and folders here, or press Ctrl+D to add files.</source>
        <translation>Déposez des fichiers et des dossiers ici, ou appuyez sur Ctrl+D pour ajouter des fichiers.</translation>
    </message>
</context>
<context>
    <name>halvane::FilesTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Chiffrer </translation>
    </message>
    <message>
        <source>Encrypt files (F7)</source>
        <translation>Chiffrer les fichiers (F7)</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Decrypt files (F8)</source>
        <translation>Déchiffrer les fichiers (F8)</translation>
    </message>
    <message>
        <source>Add files (Ctrl+D)</source>
        <translation>Ajouter des fichiers (Ctrl+D)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Coller (Ctrl+V)</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Somme de contrôle (F3)</translation>
    </message>
    <message>
        <source>Remove (Del)</source>
        <translation>Retirer (Suppr)</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>Files: 0</source>
        <translation>Fichiers&#xa0;: 0</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Coller	Ctrl+V</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>&amp;Tout sélectionner	Ctrl+A</translation>
    </message>
    <message>
        <source>Add &amp;files</source>
        <translation>&amp;Ajouter des fichiers</translation>
    </message>
    <message>
        <source>&amp;Encrypt	F7</source>
        <translation>C&amp;hiffrer	F7</translation>
    </message>
    <message>
        <source>&amp;Decrypt	F8</source>
        <translation>&amp;Déchiffrer	F8</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Pr&amp;operties</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pac&amp;k into one file...</source>
        <translation>Archiver dans un &amp;seul fichier...</translation>
    </message>
</context>
<context>
    <name>halvane::GeneratorDialog</name>
    <message>
        <source>Generate password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>Made of</source>
        <translation>Composé de</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Mots</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Caractères</translation>
    </message>
    <message>
        <source>Number of words</source>
        <translation>Nombre de mots</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Hyphen (-)</source>
        <translation>Trait d’union (-)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Period (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>Underscore (_)</source>
        <translation>Tiret bas (_)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Nombre de caractères</translation>
    </message>
    <message>
        <source>&amp;a-z</source>
        <translation>&amp;a-z</translation>
    </message>
    <message>
        <source>Lower-case letters</source>
        <translation>Lettres minuscules</translation>
    </message>
    <message>
        <source>A-&amp;Z</source>
        <translation>A-&amp;Z</translation>
    </message>
    <message>
        <source>Upper-case letters</source>
        <translation>Lettres majuscules</translation>
    </message>
    <message>
        <source>&amp;0-9</source>
        <translation>&amp;0-9</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>&amp;!@#$</source>
        <translation>&amp;!@#$</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Nombre&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;eparator:</source>
        <translation>&amp;Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Generated password</source>
        <translation>Mot de passe généré</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message numerus="yes">
        <source>Copy the password; the clipboard is cleared after %n seconds</source>
        <translation>
            <numerusform>Copier le mot de passe&#xa0;; le presse-papiers sera vidé après %n seconde</numerusform>
            <numerusform>Copier le mot de passe&#xa0;; le presse-papiers sera vidé après %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Regenerate</source>
        <translation>&amp;Régénérer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No password could be made: %1</source>
        <translation>Impossible de créer un mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entropy: %1 bits</source>
        <translation>Entropie&#xa0;: %1 bits</translation>
    </message>
</context>
<context>
    <name>halvane::IdentityPassphraseDialog</name>
    <message>
        <source>Identity file passphrase</source>
        <translation>Phrase secrète du fichier d’identité</translation>
    </message>
    <message>
        <source>The identity file %1 is sealed with a passphrase. Enter it to use the file.</source>
        <translation>Le fichier d’identité %1 est scellé par une phrase secrète. Saisissez-la pour utiliser le fichier.</translation>
    </message>
    <message>
        <source>Wrong passphrase. Try again.</source>
        <translation>Phrase secrète incorrecte. Réessayez.</translation>
    </message>
    <message>
        <source>&amp;Passphrase:</source>
        <translation>&amp;Phrase secrète&#xa0;:</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
</context>
<context>
    <name>halvane::JobKeys</name>
    <message>
        <source>The recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Le fichier des destinataires ne peut pas servir&#xa0;:
%1

Cause&#xa0;: %2</translation>
    </message>
    <message>
        <source>New age files are set to be encrypted for recipients, but no recipients file is chosen. Choose one in the Settings tab.</source>
        <translation>Les nouveaux fichiers age doivent être chiffrés pour des destinataires, mais aucun fichier de destinataires n’est choisi. Choisissez-en un dans l’onglet Paramètres.</translation>
    </message>
</context>
<context>
    <name>halvane::KeysDialog</name>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The identity file cannot be used:
%1

Cause: %2</source>
        <translation>Le fichier d’identité ne peut pas servir&#xa0;:
%1

Cause&#xa0;: %2</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>An identity opens the age files encrypted for its public key. Give the public key to the people who encrypt files for you; keep the identity file to yourself.</source>
        <translation>Une identité ouvre les fichiers age chiffrés pour sa clé publique. Donnez la clé publique aux personnes qui chiffrent des fichiers pour vous&#xa0;; gardez le fichier d’identité pour vous.</translation>
    </message>
    <message>
        <source>&amp;New identity...</source>
        <translation>&amp;Nouvelle identité...</translation>
    </message>
    <message>
        <source>New identity</source>
        <translation>Nouvelle identité</translation>
    </message>
    <message>
        <source>Public key of a &amp;file...</source>
        <translation>Clé publique d’un &amp;fichier...</translation>
    </message>
    <message>
        <source>Public key of an identity file</source>
        <translation>Clé publique d’un fichier d’identité</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>Fichier d’&amp;identité&#xa0;:</translation>
    </message>
    <message>
        <source>Identity file</source>
        <translation>Fichier d’identité</translation>
    </message>
    <message>
        <source>Public &amp;key:</source>
        <translation>Clé &amp;publique&#xa0;:</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Clé publique</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the public key</source>
        <translation>Copier la clé publique</translation>
    </message>
    <message>
        <source>Save the new identity</source>
        <translation>Enregistrer la nouvelle identité</translation>
    </message>
    <message>
        <source>Identity files (*.txt);;All files (*)</source>
        <translation>Fichiers d’identité (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No new identity could be made.

Cause: %1</source>
        <translation>Aucune nouvelle identité n’a pu être créée.

Cause&#xa0;: %1</translation>
    </message>
    <message>
        <source>a file of that name exists; an identity is never written over a file</source>
        <translation>un fichier de ce nom existe&#xa0;; une identité n’est jamais écrite par-dessus un fichier</translation>
    </message>
    <message>
        <source>The identity was not saved:
%1

Cause: %2</source>
        <translation>L’identité n’a pas été enregistrée&#xa0;:
%1

Cause&#xa0;: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>halvane::MessageBox</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Archivage...</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Archivage de %1</translation>
    </message>
    <message>
        <source>Unpacking...</source>
        <translation>Extraction...</translation>
    </message>
    <message>
        <source>Unpacking %1</source>
        <translation>Extraction de %1</translation>
    </message>
</context>
<context>
    <name>halvane::PasswordField</name>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>halvane::SettingsTab</name>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>Algorithm:</source>
        <translation>Algorithme&#xa0;:</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>File format:</source>
        <translation>Format de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>age (authenticated)</source>
        <translation>age (authentifié)</translation>
    </message>
    <message>
        <source>age files carry a salt and an integrity check, and open with the age tool; decryption reads both formats</source>
        <translation>Les fichiers age contiennent un sel et un contrôle d’intégrité, et s’ouvrent avec l’outil age&#xa0;; le déchiffrement lit les deux formats</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Select output folder before processing</source>
        <translation>Choisir le dossier de sortie avant le traitement</translation>
    </message>
    <message>
        <source>Use original folder as output folder</source>
        <translation>Utiliser le dossier d’origine comme dossier de sortie</translation>
    </message>
    <message>
        <source>Hex encode output data</source>
        <translation>Encoder les données de sortie en hexadécimal</translation>
    </message>
    <message>
        <source>Backup original files</source>
        <translation>Sauvegarder les fichiers d’origine</translation>
    </message>
    <message>
        <source>Display horizontal scrollbar in text fields</source>
        <translation>Afficher la barre de défilement horizontale dans les champs de texte</translation>
    </message>
    <message>
        <source>Changes of the algorithm, output folder, hex and backup take effect the next time Halvane starts. The file format applies at once.</source>
        <translation>Les changements d’algorithme, de dossier de sortie, d’encodage hexadécimal et de sauvegarde prennent effet au prochain démarrage de Halvane. Le format de fichier s’applique immédiatement.</translation>
    </message>
    <message>
        <source>age encryption:</source>
        <translation>Chiffrement age&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word</source>
        <translation>Mot de pa&amp;sse</translation>
    </message>
    <message>
        <source>Encrypt age files with the password</source>
        <translation>Chiffrer les fichiers age avec le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Recipients</source>
        <translation>Desti&amp;nataires</translation>
    </message>
    <message>
        <source>Encrypt age files for the recipients</source>
        <translation>Chiffrer les fichiers age pour les destinataires</translation>
    </message>
    <message>
        <source>New age files open with the identities of the people in the recipients file; no password is needed</source>
        <translation>Les nouveaux fichiers age s’ouvrent avec les identités des personnes du fichier des destinataires&#xa0;; aucun mot de passe n’est nécessaire</translation>
    </message>
    <message>
        <source>Recipients file:</source>
        <translation>Fichier des destinataires&#xa0;:</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Aucun choisi</translation>
    </message>
    <message>
        <source>Recipients file</source>
        <translation>Fichier des destinataires</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>C&amp;hoisir...</translation>
    </message>
    <message>
        <source>Choose the recipients file</source>
        <translation>Choisir le fichier des destinataires</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Clear the recipients file</source>
        <translation>Oublier le fichier des destinataires</translation>
    </message>
    <message>
        <source>&amp;Identity files:</source>
        <translation>Fichiers d’&amp;identité&#xa0;:</translation>
    </message>
    <message>
        <source>Identity files</source>
        <translation>Fichiers d’identité</translation>
    </message>
    <message>
        <source>Tried first when age files are decrypted; a password is asked for only for files sealed with one</source>
        <translation>Essayées d’abord pour déchiffrer les fichiers age&#xa0;; un mot de passe n’est demandé que pour les fichiers scellés par un mot de passe</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Aj&amp;outer...</translation>
    </message>
    <message>
        <source>Add identity files</source>
        <translation>Ajouter des fichiers d’identité</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the selected identity files</source>
        <translation>Retirer les fichiers d’identité sélectionnés</translation>
    </message>
    <message>
        <source>Choose a recipients file</source>
        <translation>Choisir un fichier de destinataires</translation>
    </message>
    <message>
        <source>Recipients files (*.txt *.pub authorized_keys);;All files (*)</source>
        <translation>Fichiers de destinataires (*.txt *.pub authorized_keys);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>This recipients file cannot be used:
%1

Cause: %2</source>
        <translation>Ce fichier de destinataires ne peut pas servir&#xa0;:
%1

Cause&#xa0;: %2</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>This identity file cannot be used:
%1

Cause: %2</source>
        <translation>Ce fichier d’identité ne peut pas servir&#xa0;:
%1

Cause&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Keyring for signed lists:</source>
        <translation>&amp;Trousseau pour les listes signées&#xa0;:</translation>
    </message>
    <message>
        <source>Keyring for signed checksum lists</source>
        <translation>Trousseau pour les listes de sommes de contrôle signées</translation>
    </message>
    <message>
        <source>Checksum files are verified only with a good OpenPGP signature by a key of this file (clear-signed, or LIST.asc, LIST.sig or LIST.gpg beside the list)</source>
        <translation>Les fichiers de sommes de contrôle ne sont vérifiés qu’avec une signature OpenPGP valide par une clé de ce fichier (signés en clair, ou LIST.asc, LIST.sig ou LIST.gpg à côté de la liste)</translation>
    </message>
    <message>
        <source>Choo&amp;se...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Choose the keyring</source>
        <translation>Choisir le trousseau</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear the keyring</source>
        <translation>Effacer le trousseau</translation>
    </message>
    <message>
        <source>Choose a keyring</source>
        <translation>Choisir un trousseau</translation>
    </message>
    <message>
        <source>Keyrings and keys (*.gpg *.kbx *.asc *.pgp *.key);;All files (*)</source>
        <translation>Trousseaux et clés (*.gpg *.kbx *.asc *.pgp *.key);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>halvane::StrengthBar</name>
    <message>
        <source>Password strength</source>
        <translation>Robustesse du mot de passe</translation>
    </message>
    <message>
        <source>Weak password</source>
        <translation>Mot de passe faible</translation>
    </message>
    <message>
        <source>This password could be guessed in %1. Encrypt anyway?</source>
        <translation>Ce mot de passe pourrait être deviné en %1. Chiffrer quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>halvane::TextTab</name>
    <message>
        <source>Encrypt </source>
        <translation>Chiffrer </translation>
    </message>
    <message>
        <source>Encrypt text (F7)</source>
        <translation>Chiffrer le texte (F7)</translation>
    </message>
    <message>
        <source>Paste (Ctrl+V)</source>
        <translation>Coller (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy original text</source>
        <translation>Copier le texte d’origine</translation>
    </message>
    <message>
        <source>Checksum (F3)</source>
        <translation>Somme de contrôle (F3)</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Déchiffrer</translation>
    </message>
    <message>
        <source>Decrypt text (F8)</source>
        <translation>Déchiffrer le texte (F8)</translation>
    </message>
    <message>
        <source>Copy encrypted text</source>
        <translation>Copier le texte chiffré</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Paste into original text</source>
        <translation>Coller dans le texte d’origine</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Clear original text</source>
        <translation>Effacer le texte d’origine</translation>
    </message>
    <message>
        <source>Paste into encrypted text</source>
        <translation>Coller dans le texte chiffré</translation>
    </message>
    <message>
        <source>Clear encrypted text</source>
        <translation>Effacer le texte chiffré</translation>
    </message>
    <message>
        <source>Original Text</source>
        <translation>Texte d’origine</translation>
    </message>
    <message>
        <source>Encrypted Text</source>
        <translation>Texte chiffré</translation>
    </message>
    <message>
        <source>This text does not open with an identity: it needs the password.

%1</source>
        <translation>Ce texte ne s’ouvre pas avec une identité&#xa0;: il faut le mot de passe.

%1</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1 (64-bit)</source>
        <translation>Version %1 (64 bits)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1.
All rights reserved.</source>
        <translation>Copyright © 2026 %1.
Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_AddFiles</name>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Folder contents</source>
        <translation>Contenu du dossier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Export</name>
    <message>
        <source>Export checksums</source>
        <translation>Exporter les sommes de contrôle</translation>
    </message>
    <message>
        <source>Include file name</source>
        <translation>Inclure le nom du fichier</translation>
    </message>
    <message>
        <source>Include file path</source>
        <translation>Inclure le chemin du fichier</translation>
    </message>
    <message>
        <source>Include hash name</source>
        <translation>Inclure le nom de l’algorithme de hachage</translation>
    </message>
    <message>
        <source>Checksums</source>
        <translation>Sommes de contrôle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select at least one option!</source>
        <translation>Veuillez sélectionner au moins une option&#xa0;!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>TXT File (*.txt)</source>
        <translation>Fichier TXT (*.txt)</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calcul de la somme de contrôle...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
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
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Computing checksum...</source>
        <translation>Calcul de la somme de contrôle...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_LaunchPassword</name>
    <message>
        <source>Encrypt with this password:</source>
        <translation>Chiffrer avec ce mot de passe :</translation>
    </message>
    <message>
        <source>Decrypt with this password:</source>
        <translation>Déchiffrer avec ce mot de passe :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Encrypt with Halvane</source>
        <translation>Chiffrer avec Halvane</translation>
    </message>
    <message>
        <source>Decrypt with Halvane</source>
        <translation>Déchiffrer avec Halvane</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Confirm:</source>
        <translation>Con&amp;firmation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Encrypt</source>
        <translation>&amp;Chiffrer</translation>
    </message>
    <message>
        <source>&amp;Decrypt</source>
        <translation>&amp;Déchiffrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Main</name>
    <message>
        <source>These names are not UTF-8 text, which the file list cannot hold; they were left out:

%1</source>
        <translation>Ces noms ne sont pas du texte UTF-8, que la liste des fichiers ne peut pas contenir&#xa0;; ils ont été ignorés&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The file is not found:

%1</source>
        <translation>Le fichier est introuvable&#xa0;:

%1</translation>
    </message>
    <message>
        <source>None of these files and folders is found:

%1</source>
        <translation>Aucun de ces fichiers et dossiers n’a été trouvé&#xa0;:

%1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Generate a password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>Generate password</source>
        <translation>Générer un mot de passe</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Encrypt files</source>
        <translation>&amp;Chiffrer les fichiers</translation>
    </message>
    <message>
        <source>&amp;Decrypt files</source>
        <translation>&amp;Déchiffrer les fichiers</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>&amp;Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Checksum</source>
        <translation>Somme de &amp;contrôle</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Generate and export</source>
        <translation>&amp;Générer et exporter</translation>
    </message>
    <message>
        <source>&amp;Verify checksum file...</source>
        <translation>&amp;Vérifier un fichier de sommes de contrôle...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Dark theme</source>
        <translation>Thème &amp;sombre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Check for &amp;update on startup</source>
        <translation>Rechercher les &amp;mises à jour au démarrage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>The password could not be kept in the desktop&apos;s secret store, so it will not be remembered.

</source>
        <translation>Le mot de passe n’a pas pu être conservé dans le trousseau de clés du bureau&#xa0;; il ne sera donc pas mémorisé.

</translation>
    </message>
    <message>
        <source>The secret store did not keep it.</source>
        <translation>Le trousseau de clés ne l’a pas conservé.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Restore the default settings? Every setting goes back to its default value.</source>
        <translation>Rétablir les paramètres par défaut&#xa0;? Chaque paramètre reprendra sa valeur par défaut.</translation>
    </message>
    <message>
        <source>&amp;Encrypt text</source>
        <translation>&amp;Chiffrer le texte</translation>
    </message>
    <message>
        <source>&amp;Decrypt text</source>
        <translation>&amp;Déchiffrer le texte</translation>
    </message>
    <message>
        <source>The help file cannot be shown: no program to open it was found.

%1</source>
        <translation>Impossible d’afficher le fichier d’aide&#xa0;: aucun programme pour l’ouvrir n’a été trouvé.

%1</translation>
    </message>
    <message>
        <source>The help file is not found. Please re-install the program.</source>
        <translation>Le fichier d’aide est introuvable. Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select output directory.</source>
        <translation>Choisissez le dossier de sortie.</translation>
    </message>
    <message>
        <source>Verify checksum file</source>
        <translation>Vérifier un fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>Checksum files (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;All files (*)</source>
        <translation>Fichiers de sommes de contrôle (*.md5 *.sha1 *.sha224 *.sha256 *.sha384 *.sha512 *SUMS *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Pack...</source>
        <translation>&amp;Archiver...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>C&amp;lés...</translation>
    </message>
    <message>
        <source>&amp;More checksums...</source>
        <translation>&amp;Plus de sommes de contrôle...</translation>
    </message>
    <message>
        <source>%1 does not open with an identity: it needs the password.

%2</source>
        <translation>%1 ne s’ouvre pas avec une identité&#xa0;: il faut le mot de passe.

%2</translation>
    </message>
    <message>
        <source>%1 holds packed files and folders. Unpack it into a folder beside it?</source>
        <translation>%1 contient des fichiers et dossiers archivés. Les extraire dans un dossier à côté ?</translation>
    </message>
    <message numerus="yes">
        <source>%n decrypted files hold packed files and folders. Unpack each into a folder beside it?</source>
        <translation>
            <numerusform>%n fichier déchiffré contient des fichiers et dossiers archivés. L’extraire dans un dossier à côté ?</numerusform>
            <numerusform>%n fichiers déchiffrés contiennent des fichiers et dossiers archivés. Extraire chacun dans un dossier à côté ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpack</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>%1: no folder could be made for it</source>
        <translation>%1 : aucun dossier n’a pu être créé pour lui</translation>
    </message>
    <message>
        <source>%1: nothing was unpacked: %2</source>
        <translation>%1 : rien n’a été extrait : %2</translation>
    </message>
    <message>
        <source>%1: unpacked into %2</source>
        <translation>%1 : extrait dans %2</translation>
    </message>
    <message>
        <source>Add the files and folders to pack to the list first.</source>
        <translation>Ajoutez d’abord à la liste les fichiers et dossiers à archiver.</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Pack into one file</source>
        <translation>Archiver dans un seul fichier</translation>
    </message>
    <message>
        <source>Packed files (*.tar.age);;All Files (*)</source>
        <translation>Fichiers archivés (*.tar.age);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 exists. Packing never replaces a file: choose another name.</source>
        <translation>%1 existe déjà. L’archivage ne remplace jamais un fichier : choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Nothing was packed: %1</source>
        <translation>Rien n’a été archivé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entries packed into %1.</source>
        <translation>
            <numerusform>%n élément archivé dans %1.</numerusform>
            <numerusform>%n éléments archivés dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_MoreChecksums</name>
    <message>
        <source>More checksums</source>
        <translation>Plus de sommes de contrôle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Computing checksums...</source>
        <translation>Calcul des sommes de contrôle...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>Veuillez sélectionner un fichier&#xa0;!</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Process</name>
    <message>
        <source>Total time: %1:%2</source>
        <translation>Durée totale&#xa0;: %1:%2</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Processing files, please wait...</source>
        <translation>Traitement des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <source>Total time: 00:00</source>
        <translation>Durée totale&#xa0;: 00:00</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_ProcessText</name>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Encrypting text...</source>
        <translation>Chiffrement du texte...</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Decrypting text...</source>
        <translation>Déchiffrement du texte...</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Properties</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>It no longer exists.</source>
        <translation>Il n’existe plus.</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Dernier accès&#xa0;:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire&#xa0;:</translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation>Permissions&#xa0;:</translation>
    </message>
</context>
<context>
    <name>halvane::Tfrm_Verify</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Verify checksum file - %1</source>
        <translation>Vérifier un fichier de sommes de contrôle - %1</translation>
    </message>
    <message>
        <source>Reading the checksum file...</source>
        <translation>Lecture du fichier de sommes de contrôle...</translation>
    </message>
    <message>
        <source>Show problems only</source>
        <translation>Afficher uniquement les problèmes</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The checksum file cannot be read: %1</source>
        <translation>Impossible de lire le fichier de sommes de contrôle&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Checking %1 (%2%)</source>
        <translation>Vérification de %1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>No properly formatted checksum lines found.</source>
        <translation>Aucune ligne de somme de contrôle correctement formatée n’a été trouvée.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Checking the signature...</source>
        <translation>Vérification de la signature...</translation>
    </message>
    <message>
        <source>The checksum file is refused: its signature is not good.</source>
        <translation>Le fichier de sommes de contrôle est refusé&#xa0;: sa signature n’est pas valide.</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signature&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>halvane::UpdateCheck</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>A new version is available: %1

Do you want to visit the download page now?</source>
        <translation>Une nouvelle version est disponible&#xa0;: %1

Voulez-vous consulter la page de téléchargement maintenant&#xa0;?</translation>
    </message>
</context>
</TS>
