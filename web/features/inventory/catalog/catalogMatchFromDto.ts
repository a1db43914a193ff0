import { CATALOG_SOURCE_NAMES } from './catalogSourceNames';
import type { CatalogMatch } from './CatalogMatch';

export interface CatalogRecordDto {
  title: string;
  brand?: string | null;
  model_or_mpn?: string | null;
  category?: string | null;
  description?: string | null;
  upc?: string | null;
  image_urls?: string[] | null;
  data_source: string;
}

const present = (value: string | null | undefined) => value ?? undefined;

export function catalogMatchFromDto(dto: CatalogRecordDto): CatalogMatch {
  return {
    name: dto.title,
    brand: present(dto.brand),
    modelNumber: present(dto.model_or_mpn),
    category: present(dto.category),
    description: present(dto.description),
    barcode: present(dto.upc),
    imageUrl: dto.image_urls?.[0],
    source: Object.hasOwn(CATALOG_SOURCE_NAMES, dto.data_source) ? CATALOG_SOURCE_NAMES[dto.data_source] : dto.data_source,
  };
}
