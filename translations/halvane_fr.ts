<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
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
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
