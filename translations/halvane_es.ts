<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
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
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
