<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EraseRun</name>
    <message>
        <source>Its data could not be overwritten through its other name %1: this name was kept.</source>
        <translation>Ses données n&apos;ont pas pu être écrasées par son autre nom %1&#xa0;: ce nom a été conservé.</translation>
    </message>
    <message>
        <source>Its data was overwritten through its other name %1.</source>
        <translation>Ses données ont été écrasées par son autre nom %1.</translation>
    </message>
    <message>
        <source>Its data was overwritten after all, through %1.</source>
        <translation>Ses données ont finalement été écrasées, par %1.</translation>
    </message>
    <message>
        <source>It is another mounted file system: nothing on it was erased, and the folders above it stay.</source>
        <translation>C&apos;est un autre système de fichiers monté&#xa0;: rien n&apos;y a été effacé, et les dossiers au-dessus restent.</translation>
    </message>
    <message>
        <source>It changed after it was listed (it was moved or replaced by a link) and was not entered.</source>
        <translation>Il a changé après avoir été listé (déplacé ou remplacé par un lien) et n&apos;a pas été parcouru.</translation>
    </message>
</context>
<context>
    <name>FileEraser</name>
    <message>
        <source>The file is still there after it was deleted.</source>
        <translation>Le fichier est toujours là après sa suppression.</translation>
    </message>
    <message>
        <source>The data read back from the disk is not what was written.</source>
        <translation>Les données relues sur le disque ne sont pas celles qui ont été écrites.</translation>
    </message>
    <message>
        <source>Written to by another program during the erase: its name was kept.</source>
        <translation>Écrit par un autre programme pendant l&apos;effacement&#xa0;: son nom a été conservé.</translation>
    </message>
    <message>
        <source>Changed by another program during the erase (written to, cut, or grown): what it holds now may not all have been overwritten, so its name was kept.</source>
        <translation>Modifié par un autre programme pendant l&apos;effacement (écrit, tronqué ou agrandi)&#xa0;: ce qu&apos;il contient maintenant n&apos;a peut-être pas été entièrement écrasé, son nom a donc été conservé.</translation>
    </message>
    <message>
        <source>It is a mount point: its data belongs to another file system and was not overwritten.</source>
        <translation>C&apos;est un point de montage&#xa0;: ses données appartiennent à un autre système de fichiers et n&apos;ont pas été écrasées.</translation>
    </message>
    <message>
        <source>Its data is shared with other names and was not overwritten.</source>
        <translation>Ses données sont partagées avec d&apos;autres noms et n&apos;ont pas été écrasées.</translation>
    </message>
    <message>
        <source>After it was overwritten, its name was given to another file, which was left as it is.</source>
        <translation>Après son écrasement, son nom a été donné à un autre fichier, qui a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Not overwritten: its data is shared with other names.</source>
        <translation>Non écrasé&#xa0;: ses données sont partagées avec d&apos;autres noms.</translation>
    </message>
    <message>
        <source>Stopped part way when the run was interrupted: the rest of it is as it was.</source>
        <translation>Arrêté en cours de route à l&apos;interruption de l&apos;opération&#xa0;: le reste est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>It kept growing while it was erased: another program is writing to it.</source>
        <translation>Il a continué de grossir pendant l&apos;effacement&#xa0;: un autre programme y écrit.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceFill</name>
    <message>
        <source>look at the volume</source>
        <translation>examiner le volume</translation>
    </message>
    <message>
        <source>make an unnamed file</source>
        <translation>créer un fichier sans nom</translation>
    </message>
    <message>
        <source>write the fill</source>
        <translation>écrire le remplissage</translation>
    </message>
    <message>
        <source>flush the fill</source>
        <translation>vider le remplissage sur le disque</translation>
    </message>
</context>
<context>
    <name>FreeSpaceWipe</name>
    <message>
        <source>The fill overwrites every block the file system has free.</source>
        <translation>Le remplissage écrase chaque bloc libre du système de fichiers.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks; blocks still held by snapshots are not free and keep their old data.</source>
        <translation>Le remplissage écrase les blocs libres&#xa0;; les blocs encore retenus par des instantanés ne sont pas libres et gardent leurs anciennes données.</translation>
    </message>
    <message>
        <source>The fill overwrites the free blocks the device shows; cells the device has set aside or remapped may keep old data.</source>
        <translation>Le remplissage écrase les blocs libres que montre le périphérique&#xa0;; les cellules qu&apos;il a mises de côté ou réaffectées peuvent garder d&apos;anciennes données.</translation>
    </message>
    <message>
        <source>it lives in memory only: nothing of it is on a disk to wipe</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/run/user/1000&apos;: &quot;.</extracomment>
        <translation>il n&apos;existe qu&apos;en mémoire&#xa0;: rien de lui ne se trouve sur un disque à nettoyer</translation>
    </message>
    <message>
        <source>it is on another machine: its free space cannot be reached from here</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/mnt/share&apos;: &quot;.</extracomment>
        <translation>il se trouve sur une autre machine&#xa0;: son espace libre est inaccessible d&apos;ici</translation>
    </message>
    <message>
        <source>it is stacked on another file system: wipe the free space of the one below</source>
        <extracomment>Why a volume&apos;s free space is not wiped, after &quot;volume &apos;/&apos;: &quot;.</extracomment>
        <translation>il est empilé sur un autre système de fichiers&#xa0;: nettoyez l&apos;espace libre de celui du dessous</translation>
    </message>
    <message>
        <source>Nothing is known of how this file system writes: the fill may not reach every free block.</source>
        <translation>On ignore comment ce système de fichiers écrit&#xa0;: le remplissage risque de ne pas atteindre chaque bloc libre.</translation>
    </message>
    <message>
        <source>--reach-ext4-margin is for root only: only root may lower ext4&apos;s metadata margin</source>
        <translation>--reach-ext4-margin est réservé à root&#xa0;: seul root peut abaisser la marge de métadonnées d&apos;ext4</translation>
    </message>
    <message>
        <source>volume %1: %2</source>
        <extracomment>%1: the volume&apos;s root folder; %2: why its free space is not wiped.</extracomment>
        <translation>volume %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>volume %1 is read-only: nothing can be written to it</source>
        <translation>le volume %1 est en lecture seule&#xa0;: rien ne peut y être écrit</translation>
    </message>
    <message>
        <source>volume %1 has no free space: there is nothing to wipe</source>
        <translation>le volume %1 n&apos;a pas d&apos;espace libre&#xa0;: il n&apos;y a rien à nettoyer</translation>
    </message>
    <message>
        <source>%1: %2: open a folder of this volume that you can write to, and wipe from there</source>
        <extracomment>%1: the folder; %2: the system&apos;s reason (&quot;Permission denied&quot;).</extracomment>
        <translation>%1&#xa0;: %2&#xa0;: ouvrez un dossier de ce volume où vous pouvez écrire, et nettoyez depuis celui-ci</translation>
    </message>
    <message>
        <source>%1: %2: name a folder you can write to on the same volume</source>
        <translation>%1&#xa0;: %2&#xa0;: indiquez un dossier du même volume où vous pouvez écrire</translation>
    </message>
    <message>
        <source>volume %1 has no ext4 metadata margin to reach: --reach-ext4-margin is for ext4 volumes</source>
        <translation>le volume %1 n&apos;a pas de marge de métadonnées ext4 à atteindre&#xa0;: --reach-ext4-margin est pour les volumes ext4</translation>
    </message>
    <message>
        <source>%1 at most</source>
        <extracomment>A journal&apos;s size where only a bound is known: &quot;128.0 MiB at most&quot;.</extracomment>
        <translation>%1 au plus</translation>
    </message>
    <message>
        <source>volume %1 is being wiped already by another Dravik: one wipe at a time on a volume</source>
        <translation>le volume %1 est déjà en cours de nettoyage par un autre Dravik&#xa0;: un seul nettoyage à la fois par volume</translation>
    </message>
    <message>
        <source>Volume %1 (%2)</source>
        <extracomment>%1: the volume&apos;s root folder; %2: what an erase reaches there.</extracomment>
        <translation>Volume %1 (%2)</translation>
    </message>
    <message>
        <source>%1 free; at about %2/s that takes about %3.</source>
        <extracomment>%1: the free space; %2: the pace (&quot;100.0 MiB&quot;); %3: the time (&quot;1:23&quot;).</extracomment>
        <translation>%1 libres&#xa0;; à environ %2/s, cela prend environ %3.</translation>
    </message>
    <message>
        <source>Then its journal (%1) is rewritten, so that old copies of names in it are overwritten too.</source>
        <translation>Puis son journal (%1) est réécrit, afin que les anciennes copies de noms qu&apos;il contient soient aussi écrasées.</translation>
    </message>
    <message>
        <source>%1 kept for the administrator are not reached; a wipe as administrator is offered after.</source>
        <translation>%1 réservés à l&apos;administrateur ne sont pas atteints&#xa0;; un nettoyage en tant qu&apos;administrateur est proposé ensuite.</translation>
    </message>
    <message>
        <source>%1 kept for root are not reached; run as root to reach them.</source>
        <translation>%1 réservés à root ne sont pas atteints&#xa0;; lancez en tant que root pour les atteindre.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are reached: that margin is lowered for the end of the fill and put back after; meanwhile other programs&apos; delayed writes can fail.</source>
        <translation>%1 qu&apos;ext4 garde pour ses métadonnées sont atteints&#xa0;: cette marge est abaissée pour la fin du remplissage puis rétablie&#xa0;; entre-temps, les écritures différées d&apos;autres programmes peuvent échouer.</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata are not reached; dravik wipe-free --reach-ext4-margin reaches them.</source>
        <translation>%1 qu&apos;ext4 garde pour ses métadonnées ne sont pas atteints&#xa0;; dravik wipe-free --reach-ext4-margin les atteint.</translation>
    </message>
    <message>
        <source>While it is full, other programs&apos; writes to this volume can fail.</source>
        <translation>Tant qu&apos;il est plein, les écritures d&apos;autres programmes sur ce volume peuvent échouer.</translation>
    </message>
    <message>
        <source>Wiped the free space of volume %1: %2 written in %3, the volume full for %4 s.</source>
        <extracomment>%1: the volume&apos;s root folder; %2: the bytes written; %3: the time taken (&quot;1:23&quot;); %4: the seconds the volume was full (&quot;0.4&quot;).</extracomment>
        <translation>Espace libre du volume %1 nettoyé&#xa0;: %2 écrits en %3, le volume plein pendant %4 s.</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4, the volume full for %5 s</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;); %5: the seconds the volume was full (&quot;0.4&quot;). Other clauses may follow, after &quot;; &quot;.</extracomment>
        <translation>%1 sur %2 d&apos;espace libre nettoyés sur le volume %3 en %4, le volume plein pendant %5 s</translation>
    </message>
    <message>
        <source>Wiped %1 of %2 free on volume %3 in %4</source>
        <extracomment>%1: the bytes written; %2: the free space; %3: the volume&apos;s root folder; %4: the time taken (&quot;1:23&quot;). Other clauses follow, after &quot;; &quot;.</extracomment>
        <translation>%1 sur %2 d&apos;espace libre nettoyés sur le volume %3 en %4</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; a wipe as administrator reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached.</extracomment>
        <translation>%1 accessibles seulement à root n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver&#xa0;; un nettoyage en tant qu&apos;administrateur les atteint</translation>
    </message>
    <message>
        <source>%1 reachable only as root were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>%1 accessibles seulement à root n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver&#xa0;; %2 les atteint</translation>
    </message>
    <message>
        <source>%1 ext4 keeps for its metadata were not: files removed recently may be there; %2 reaches them</source>
        <extracomment>A clause after &quot;; &quot;. %1: the bytes not reached; %2: the command that reaches them.</extracomment>
        <translation>%1 qu&apos;ext4 garde pour ses métadonnées n&apos;ont pas été atteints&#xa0;: des fichiers supprimés récemment peuvent s&apos;y trouver&#xa0;; %2 les atteint</translation>
    </message>
    <message>
        <source>the volume never said it was full: some free space may not have been reached</source>
        <extracomment>The last clause, after &quot;; &quot;.</extracomment>
        <translation>le volume n&apos;a jamais signalé être plein&#xa0;: une partie de l&apos;espace libre n&apos;a peut-être pas été atteinte</translation>
    </message>
    <message>
        <source>The journal (%1) was rewritten: its old copies of names are overwritten.</source>
        <translation>Le journal (%1) a été réécrit&#xa0;: ses anciennes copies de noms sont écrasées.</translation>
    </message>
    <message>
        <source>Not reached: the journal could not be rewritten (%1: %2); old copies of names may remain in it.</source>
        <extracomment>%1: the step that failed; %2: the system&apos;s reason.</extracomment>
        <translation>Non atteint&#xa0;: le journal n&apos;a pas pu être réécrit (%1&#xa0;: %2)&#xa0;; d&apos;anciennes copies de noms peuvent y rester.</translation>
    </message>
    <message>
        <source>Not reached: cells the device set aside; run as root to have the free space discarded.</source>
        <translation>Non atteintes&#xa0;: les cellules que le périphérique a mises de côté&#xa0;; lancez en tant que root pour que l&apos;espace libre soit libéré (discard).</translation>
    </message>
    <message>
        <source>The device was not asked to discard the free space: %1.</source>
        <translation>Le périphérique n&apos;a pas été invité à libérer l&apos;espace libre (discard)&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The device was asked to discard %1 of free space; what it does with cells it set aside is its own.</source>
        <translation>Le périphérique a été invité à libérer %1 d&apos;espace libre (discard)&#xa0;; ce qu&apos;il fait des cellules mises de côté ne regarde que lui.</translation>
    </message>
    <message>
        <source>Not reached: %1 kept for root.</source>
        <translation>Non atteints&#xa0;: %1 réservés à root.</translation>
    </message>
    <message>
        <source>Not reached: %1 ext4 keeps for its metadata.</source>
        <translation>Non atteints&#xa0;: %1 qu&apos;ext4 garde pour ses métadonnées.</translation>
    </message>
    <message>
        <source>ext4&apos;s metadata margin could not be put back (see the log); it is back at the next mount.</source>
        <translation>La marge de métadonnées d&apos;ext4 n&apos;a pas pu être rétablie (voir le log)&#xa0;; elle revient au prochain montage.</translation>
    </message>
    <message numerus="yes">
        <source>Removed %1 entries that earlier wipes which ended early had left in %2.</source>
        <extracomment>%1: how many entries; %2: the folder.</extracomment>
        <translation>
            <numerusform>%1 entrée supprimée, laissée dans %2 par un nettoyage antérieur interrompu.</numerusform>
            <numerusform>%1 entrées supprimées, laissées dans %2 par des nettoyages antérieurs interrompus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalChurn</name>
    <message>
        <source>make its private folder</source>
        <translation>créer son dossier privé</translation>
    </message>
    <message>
        <source>open its private folder</source>
        <translation>ouvrir son dossier privé</translation>
    </message>
    <message>
        <source>remove its private folder</source>
        <translation>supprimer son dossier privé</translation>
    </message>
    <message>
        <source>commit a change</source>
        <translation>valider une modification</translation>
    </message>
    <message>
        <source>read the journal&apos;s figures</source>
        <translation>lire les chiffres du journal</translation>
    </message>
    <message>
        <source>drive the journal</source>
        <translation>faire avancer le journal</translation>
    </message>
    <message>
        <source>remove a folder</source>
        <translation>supprimer un dossier</translation>
    </message>
    <message>
        <source>make a folder</source>
        <translation>créer un dossier</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 Pio</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 Eio</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1%  %2 of %3</source>
        <extracomment>The progress line&apos;s start: the percentage done (right-justified in three places), two blanks, then the bytes written of all to write.</extracomment>
        <translation>%1&#xa0;%  %2 sur %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 file(s)</source>
        <translation>
            <numerusform>%1 sur %2 fichier</numerusform>
            <numerusform>%1 sur %2 fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1/s, %2 left</source>
        <extracomment>The pace and the time left: &quot;85.3 MiB/s, 0:21 left&quot;.</extracomment>
        <translation>%1/s, reste %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The pace alone: &quot;85.3 MiB/s&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Nothing was under the name any more when it was looked at before the question.</source>
        <translation>Il n&apos;y avait plus rien sous ce nom quand il a été examiné avant la question.</translation>
    </message>
    <message>
        <source>lies on %1, a file system of the kernel&apos;s settings and information, not of data on a disk; nothing there is erased</source>
        <extracomment>Why a path named is refused, after the path: %1 is the file system&apos;s name (proc, sysfs).</extracomment>
        <translation>se trouve sur %1, un système de fichiers des réglages et informations du noyau, pas de données sur un disque&#xa0;; rien n&apos;y est effacé</translation>
    </message>
    <message>
        <source>is a mount point; it is left as it is</source>
        <extracomment>Why a path named is refused, after the path.</extracomment>
        <translation>est un point de montage&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>refusing to erase &quot;.&quot; or &quot;..&quot;</source>
        <translation>refus d&apos;effacer &quot;.&quot; ou &quot;..&quot;</translation>
    </message>
    <message>
        <source>is a folder; erase it and everything in it with --recursive</source>
        <translation>est un dossier&#xa0;; effacez-le avec tout son contenu grâce à --recursive</translation>
    </message>
    <message>
        <source>is the root folder of a volume and is never erased; name what is in it instead</source>
        <translation>est le dossier racine d&apos;un volume et n&apos;est jamais effacé&#xa0;; indiquez plutôt ce qu&apos;il contient</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An item&apos;s state and why it ended so: &quot;Data overwritten, name kept: Permission denied&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Effacé</translation>
    </message>
    <message>
        <source>Data overwritten, name kept</source>
        <translation>Données écrasées, nom conservé</translation>
    </message>
    <message numerus="yes">
        <source>Partly overwritten (%1 of %2 byte(s)), name kept</source>
        <translation>
            <numerusform>Partiellement écrasé (%1 sur %2 octet), nom conservé</numerusform>
            <numerusform>Partiellement écrasé (%1 sur %2 octets), nom conservé</numerusform>
        </translation>
    </message>
    <message>
        <source>Not touched</source>
        <translation>Non touché</translation>
    </message>
    <message>
        <source>Gone before it was reached</source>
        <translation>Disparu avant d&apos;être atteint</translation>
    </message>
    <message>
        <source>Name removed</source>
        <translation>Nom supprimé</translation>
    </message>
    <message>
        <source>Partly erased</source>
        <translation>Partiellement effacé</translation>
    </message>
    <message>
        <source>Changed by another program during the erase, name kept</source>
        <translation>Modifié par un autre programme pendant l&apos;effacement, nom conservé</translation>
    </message>
    <message>
        <source>Its data is kept by another name that was not chosen.</source>
        <translation>Ses données sont gardées par un autre nom qui n&apos;a pas été choisi.</translation>
    </message>
    <message>
        <source>Not erased: the run was cancelled before it was reached.</source>
        <translation>Non effacé&#xa0;: l&apos;opération a été annulée avant de l&apos;atteindre.</translation>
    </message>
    <message>
        <source>Changed since it was chosen (moved away or replaced): not touched.</source>
        <translation>Modifié depuis qu&apos;il a été choisi (déplacé ou remplacé)&#xa0;: non touché.</translation>
    </message>
    <message>
        <source>Nothing was under the name any more when the run reached it.</source>
        <translation>Il n&apos;y avait plus rien sous ce nom quand l&apos;opération l&apos;a atteint.</translation>
    </message>
    <message>
        <source>The run was cancelled before anything in this folder was erased; it is as it was.</source>
        <translation>L&apos;opération a été annulée avant que quoi que ce soit ne soit effacé dans ce dossier&#xa0;; il est resté tel quel.</translation>
    </message>
    <message>
        <source>Interrupted before anything in this folder was erased; it is as it was.</source>
        <translation>Interrompu avant que quoi que ce soit ne soit effacé dans ce dossier&#xa0;; il est resté tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>The run was cancelled before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>L&apos;opération a été annulée avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers a été effacé&#xa0;; les autres sont toujours là.</numerusform>
            <numerusform>L&apos;opération a été annulée avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers ont été effacés&#xa0;; les autres sont toujours là.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Interrupted before everything in this folder was erased: %1 of its files was erased; the others are still there.</source>
        <translation>
            <numerusform>Interrompu avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers a été effacé&#xa0;; les autres sont toujours là.</numerusform>
            <numerusform>Interrompu avant que tout ne soit effacé dans ce dossier&#xa0;: %1 de ses fichiers ont été effacés&#xa0;; les autres sont toujours là.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 before anything in this folder was erased; it is as it was.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;).</extracomment>
        <translation>%1 avant que quoi que ce soit ne soit effacé dans ce dossier&#xa0;; il est resté tel quel.</translation>
    </message>
    <message numerus="yes">
        <source>%1 before everything in this folder was erased: %2 of its files was erased; the others are still there.</source>
        <extracomment>%1: how the run was stopped, as its front end says it (&quot;Interrupted&quot;); %2: the files erased.</extracomment>
        <translation>
            <numerusform>%1 avant que tout ne soit effacé dans ce dossier&#xa0;: %2 de ses fichiers a été effacé&#xa0;; les autres sont toujours là.</numerusform>
            <numerusform>%1 avant que tout ne soit effacé dans ce dossier&#xa0;: %2 de ses fichiers ont été effacés&#xa0;; les autres sont toujours là.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VolumeVerdict</name>
    <message>
        <source>an unknown file system</source>
        <extracomment>Stands for the file system&apos;s name (&quot;ext4&quot;) at the start of a volume&apos;s line.</extracomment>
        <translation>un système de fichiers inconnu</translation>
    </message>
    <message>
        <source>%1 on a spinning disk</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 sur un disque dur à plateaux</translation>
    </message>
    <message>
        <source>%1 on an SSD or flash drive</source>
        <extracomment>%1: the file system (&quot;ext4&quot;, &quot;btrfs (copy-on-write)&quot;).</extracomment>
        <translation>%1 sur un SSD ou une mémoire flash</translation>
    </message>
    <message>
        <source>%1 (memory only): nothing here reaches a disk; the files live in memory, and in swap if the system uses it.</source>
        <translation>%1 (mémoire uniquement)&#xa0;: rien ici n&apos;atteint un disque&#xa0;; les fichiers résident en mémoire, et dans l&apos;espace d&apos;échange si le système en utilise un.</translation>
    </message>
    <message>
        <source>%1, in a folder synced to a cloud service: the service and the other synced devices keep copies the erase cannot reach.</source>
        <translation>%1, dans un dossier synchronisé avec un service en ligne&#xa0;: le service et les autres appareils synchronisés gardent des copies que l&apos;effacement ne peut atteindre.</translation>
    </message>
    <message>
        <source>%1 (stacked on another file system): the erase reaches the upper layer only; files of a lower layer are not touched.</source>
        <translation>%1 (empilé sur un autre système de fichiers)&#xa0;: l&apos;effacement n&apos;atteint que la couche supérieure&#xa0;; les fichiers d&apos;une couche inférieure ne sont pas touchés.</translation>
    </message>
    <message>
        <source>%1 (network or cloud): the server keeps the files and may keep copies or snapshots the erase cannot reach.</source>
        <translation>%1 (réseau ou nuage)&#xa0;: le serveur garde les fichiers et peut garder des copies ou des instantanés que l&apos;effacement ne peut atteindre.</translation>
    </message>
    <message>
        <source>%1 (FUSE): a program behind it stores the files and may keep copies the erase cannot reach.</source>
        <translation>%1 (FUSE)&#xa0;: un programme derrière lui stocke les fichiers et peut garder des copies que l&apos;effacement ne peut atteindre.</translation>
    </message>
    <message>
        <source>%1 (log-structured)</source>
        <translation>%1 (structuré en journal)</translation>
    </message>
    <message>
        <source>%1 (copy-on-write)</source>
        <translation>%1 (copie à l&apos;écriture)</translation>
    </message>
    <message>
        <source>%1: the overwrite goes to new blocks; the old ones stay on the disk until they are reused.</source>
        <translation>%1&#xa0;: l&apos;écrasement va dans de nouveaux blocs&#xa0;; les anciens restent sur le disque jusqu&apos;à leur réutilisation.</translation>
    </message>
    <message>
        <source>Full-disk encryption protects them.</source>
        <translation>Le chiffrement du disque entier les protège.</translation>
    </message>
    <message>
        <source>%1: files here share blocks with copies (reflinks): their overwrite goes to new blocks and the shared old ones stay.</source>
        <translation>%1&#xa0;: des fichiers ici partagent des blocs avec des copies (reflinks)&#xa0;: leur écrasement va dans de nouveaux blocs et les anciens blocs partagés restent.</translation>
    </message>
    <message>
        <source>%1: Dravik does not know how this file system stores data; the erase may not reach every copy.</source>
        <translation>%1&#xa0;: Dravik ne sait pas comment ce système de fichiers stocke les données&#xa0;; l&apos;effacement risque de ne pas atteindre chaque copie.</translation>
    </message>
    <message>
        <source>%1: flash keeps old cells the erase cannot reach; full-disk encryption protects them.</source>
        <translation>%1&#xa0;: la mémoire flash garde d&apos;anciennes cellules que l&apos;effacement ne peut atteindre&#xa0;; le chiffrement du disque entier les protège.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; blocks, but old contents may stay in the journal for a while.</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les blocs des fichiers, mais d&apos;anciens contenus peuvent rester un moment dans le journal.</translation>
    </message>
    <message>
        <source>%1 with data=journal</source>
        <translation>%1 avec data=journal</translation>
    </message>
    <message>
        <source>%1 (copy-on-write switched off in this folder)</source>
        <translation>%1 (copie à l&apos;écriture désactivée dans ce dossier)</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks.</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les propres blocs des fichiers.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares.</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les propres blocs des fichiers, sauf ceux qu&apos;un instantané partage encore.</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les propres blocs des fichiers (le type de disque n&apos;a pas pu être déterminé&#xa0;; sur une mémoire flash, d&apos;anciennes cellules peuvent garder les données).</translation>
    </message>
    <message>
        <source>%1: the erase overwrites the files&apos; own blocks, except blocks a snapshot still shares (the kind of disk could not be told; on flash, old cells may keep the data).</source>
        <translation>%1&#xa0;: l&apos;effacement écrase les propres blocs des fichiers, sauf ceux qu&apos;un instantané partage encore (le type de disque n&apos;a pas pu être déterminé&#xa0;; sur une mémoire flash, d&apos;anciennes cellules peuvent garder les données).</translation>
    </message>
</context>
</TS>
