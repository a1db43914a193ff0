import type { CatalogImage, CatalogMedia, CatalogRecord, CatalogSpec } from './CatalogRecord';
import { finiteNumberOf, firstTextOf, listOf, localisedTextOf, member, textOf, withoutAbsent } from './catalogValues';

const PRIMARY_SOURCES: ReadonlyArray<{ pic: string; width?: string; height?: string }> = [
  { pic: 'HighPic', width: 'HighPicWidth', height: 'HighPicHeight' },
  { pic: 'Pic500x500' },
  { pic: 'Pic' },
  { pic: 'LowPic', width: 'LowPicWidth', height: 'LowPicHeight' },
];

function primaryImageOf(image: unknown): CatalogImage | undefined {
  const thumb = textOf(member(image, 'ThumbPic'));
  for (const source of PRIMARY_SOURCES) {
    const full = textOf(member(image, source.pic));
    if (!full) continue;
    return withoutAbsent({
      full,
      thumb,
      width: source.width ? finiteNumberOf(member(image, source.width)) : undefined,
      height: source.height ? finiteNumberOf(member(image, source.height)) : undefined,
    });
  }
  return thumb ? { full: thumb } : undefined;
}

function galleryOf(gallery: unknown): CatalogImage[] {
  return listOf(gallery).flatMap((entry) => {
    const full = firstTextOf(entry, ['Pic', 'Pic500x500', 'LowPic', 'ThumbPic']);
    if (!full) return [];
    return [
      withoutAbsent<CatalogImage>({
        full,
        thumb: textOf(member(entry, 'ThumbPic')),
        width: finiteNumberOf(member(entry, 'PicWidth')),
        height: finiteNumberOf(member(entry, 'PicHeight')),
        isMain: member(entry, 'IsMain') === 'Y' ? true : undefined,
      }),
    ];
  });
}

function specsOf(groups: unknown): CatalogSpec[] {
  return listOf(groups).flatMap((entry) => {
    const group = localisedTextOf(member(member(entry, 'FeatureGroup'), 'Name'));
    if (!group) return [];
    return listOf(member(entry, 'Features')).flatMap((feature) => {
      const name = localisedTextOf(member(member(feature, 'Feature'), 'Name'));
      const value = firstTextOf(feature, ['PresentationValue', 'Value', 'RawValue']);
      return name && value ? [{ group, name, value }] : [];
    });
  });
}

function multimediaOf(multimedia: unknown): CatalogMedia[] {
  return listOf(multimedia).flatMap((entry) => {
    const url = textOf(member(entry, 'URL'));
    if (!url) return [];
    return [withoutAbsent({ url, type: textOf(member(entry, 'Type')) ?? '', description: textOf(member(entry, 'Description')) })];
  });
}

/** An Icecat product answer's `data` as a catalogue record; `gtin` is the one asked for or found. */
export function mapIcecatProduct(data: unknown, gtin: string): CatalogRecord {
  const info = member(data, 'GeneralInfo');
  const titleInfo = member(info, 'TitleInfo');
  const description = member(info, 'Description');
  const summary = member(info, 'SummaryDescription');
  const icecatId = finiteNumberOf(member(info, 'IcecatId'));
  return withoutAbsent<CatalogRecord>({
    source: 'icecat',
    title:
      textOf(member(info, 'Title')) ??
      textOf(member(titleInfo, 'GeneratedIntTitle')) ??
      localisedTextOf(member(titleInfo, 'GeneratedLocalTitle')) ??
      textOf(member(description, 'LongProductName')) ??
      '',
    brand: textOf(member(info, 'Brand')) ?? textOf(member(member(info, 'BrandInfo'), 'BrandName')) ?? '',
    shortDescription: textOf(member(description, 'ShortDesc')) ?? textOf(member(summary, 'ShortSummaryDescription')),
    longDescription: textOf(member(description, 'LongDesc')) ?? textOf(member(summary, 'LongSummaryDescription')),
    gtin: textOf(gtin),
    externalId: icecatId === undefined ? undefined : String(icecatId),
    productName: textOf(member(info, 'ProductName')),
    mpn: textOf(member(info, 'BrandPartCode')),
    category: localisedTextOf(member(member(info, 'Category'), 'Name')),
    primaryImage: primaryImageOf(member(data, 'Image')),
    gallery: galleryOf(member(data, 'Gallery')),
    specs: specsOf(member(data, 'FeaturesGroups')),
    multimedia: multimediaOf(member(data, 'Multimedia')),
    fetchedAt: new Date().toISOString(),
  });
}
