import type { CatalogImage, CatalogRecord, CatalogSpec } from './CatalogRecord';
import { listOf, member, textOf, withoutAbsent } from './catalogValues';

function imagesOf(images: unknown): CatalogImage[] {
  return listOf(images).flatMap((entry) => {
    const link = textOf(member(entry, 'link'));
    const thumbnail = textOf(member(entry, 'thumbnail'));
    const full = link ?? thumbnail;
    if (!full) return [];
    return [withoutAbsent({ full, thumb: thumbnail !== full ? thumbnail : undefined })];
  });
}

/** Up to and including the first full stop, or all of the text when it has none. */
const firstSentenceOf = (text: string | undefined) => {
  if (!text) return undefined;
  const stop = text.indexOf('.');
  return textOf(stop < 0 ? text : text.slice(0, stop + 1));
};

function shortDescriptionOf(product: unknown, description: string | undefined) {
  const highlights = listOf(member(product, 'highlights')).flatMap((entry) => textOf(entry) ?? []);
  return highlights.length > 0 ? highlights.join('. ') : firstSentenceOf(description);
}

const categoryOf = (searchInformation: unknown) =>
  listOf(member(searchInformation, 'taxonomy'))
    .map((entry) => textOf(member(entry, 'title')))
    .findLast((title) => title !== undefined);

function specsOf(specifications: unknown): CatalogSpec[] {
  return listOf(specifications).flatMap((section) => {
    const group = textOf(member(section, 'title'));
    if (!group) return [];
    return listOf(member(section, 'specifications')).flatMap((row) => {
      const name = textOf(member(row, 'name'));
      const value = textOf(member(row, 'value'));
      return name && value ? [{ group, name, value }] : [];
    });
  });
}

/** A data-sheet answer's `product_results`, with its `search_information`, as a catalogue record. */
export function mapHomeDepotProduct(product: unknown, searchInformation: unknown): CatalogRecord {
  const [primaryImage, ...gallery] = imagesOf(member(product, 'images'));
  const description = textOf(member(product, 'description'));
  return withoutAbsent<CatalogRecord>({
    source: 'serpapi-homedepot',
    primaryImage,
    gallery,
    brand: textOf(member(member(product, 'brand'), 'name')) ?? '',
    title: textOf(member(product, 'title')) ?? '',
    externalId: textOf(member(product, 'product_id')),
    gtin: textOf(member(product, 'upc')),
    mpn: textOf(member(product, 'model_number')),
    longDescription: description,
    shortDescription: shortDescriptionOf(product, description),
    category: categoryOf(searchInformation),
    specs: specsOf(member(product, 'specifications')),
    multimedia: [],
    fetchedAt: new Date().toISOString(),
  });
}
