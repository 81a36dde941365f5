/*
 * Gives each of the twelve pictures an accessor that loads it through vx::Picture by its file
 * name, and puts a picture in an image well with a description. The description is looked up by
 * name among the four award pictures; any other file gets an empty one.
 */
#include "app/pictures.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include <cstring>

namespace {
const QImage* load(const char* file) { return vx::Picture(QString::fromLatin1(file)); }
}

const QImage* x_colour1() { return load(pictureFile::colour1); }
const QImage* x_colour2() { return load(pictureFile::colour2); }
const QImage* x_colour3() { return load(pictureFile::colour3); }
const QImage* x_colour4() { return load(pictureFile::colour4); }
const QImage* x_colour5() { return load(pictureFile::colour5); }
const QImage* x_colour6() { return load(pictureFile::colour6); }
const QImage* x_star() { return load(pictureFile::star); }
const QImage* x_Medal() { return load(pictureFile::Medal); }
const QImage* x_Cup() { return load(pictureFile::Cup); }
const QImage* x_bomb() { return load(pictureFile::bomb); }
const QImage* x_VXicon() { return load(pictureFile::VXicon); }
const QImage* x_VXBack5() { return load(pictureFile::VXBack5); }

void showPicture(vx::ImageWell* well, const char* file)
{
    const std::pair<const char*, const char*> words[] = {
        {pictureFile::star, "Star"}, {pictureFile::Medal, "Medal"}, {pictureFile::Cup, "Cup"}, {pictureFile::bomb, "Bomb"},
    };
    QString description;
    // Matched by text with strcmp rather than by pointer, so a name built elsewhere still matches;
    // no match leaves the description empty.
    for (const auto& [picture, word] : words)
        if (std::strcmp(picture, file) == 0) description = QString::fromLatin1(word);
    well->setPicture(QString::fromLatin1(file), description);
}
