import { API_ENDPOINTS } from '../../../core/api/endpoints';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { readApiFailure } from '../../../core/session/readApiFailure';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { withQuery } from '../../../core/session/withQuery';
import type { CatalogLookup } from './CatalogLookup';
import { catalogMatchFromDto, type CatalogRecordDto } from './catalogMatchFromDto';
import type { CatalogMatch } from './CatalogMatch';
import { ProductLookupError } from './ProductLookupError';

export const CATALOG_UNAVAILABLE = 'The product catalog is unavailable.';

/** The REST service's catalogue; a 404 is no match, a refused code INVALID, everything else UNAVAILABLE. */
export class CatalogLookupApi implements CatalogLookup {
  constructor(private readonly session: InventoryHostApi) {}

  async findByCode(code: string): Promise<CatalogMatch | null> {
    try {
      const path = withQuery(API_ENDPOINTS.catalog.lookup, [['upc', code.trim()]]);
      return catalogMatchFromDto(await sessionRequest<CatalogRecordDto>(path, this.session));
    } catch (failure) {
      const { status, message } = readApiFailure(failure);
      if (status === 404) return null;
      if (status === 400 || status === 422) throw new ProductLookupError('INVALID', message);
      throw new ProductLookupError('UNAVAILABLE', CATALOG_UNAVAILABLE);
    }
  }
}
