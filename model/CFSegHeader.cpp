/*
 * A new header records the current local time as its creation time.
 */
#include "CFSegHeader.h"

CCFSegHeader::CCFSegHeader() : m_created(QDateTime::currentDateTime()) {}
