import type { CatalogProvider } from './CatalogRecord';
import {
  CatalogAuthError,
  CatalogConfigError,
  CatalogHttpError,
  CatalogInputError,
  CatalogNotFoundError,
  CatalogTransportError,
} from './catalogErrors';
import { missingSettings, SEARCH_API_SETTING_NAMES, searchApiSettings } from './catalogSettings';
import { errorMessageOf, listOf, member, textOf } from './catalogValues';
import { fetchWithTimeout } from './fetchWithTimeout';
import { mapHomeDepotProduct } from './mapHomeDepotProduct';

const LABEL = 'Home Depot (SerpAPI)';

const missingSearchSettings = () => {
  const { apiKey, host } = searchApiSettings();
  return missingSettings({ apiKey, host }, SEARCH_API_SETTING_NAMES);
};

/** With a model, the first hit whose model number matches it ignoring case; else the first hit. */
export function pickSearchHit(products: unknown, model: string): unknown {
  const hits = listOf(products);
  const wanted = model.trim().toLowerCase();
  const match = wanted ? hits.find((hit) => textOf(member(hit, 'model_number'))?.toLowerCase() === wanted) : undefined;
  return match ?? hits[0];
}

async function searchApi(engine: string, parameter: Record<string, string>): Promise<unknown> {
  const { apiKey, host, country, storeId } = searchApiSettings();
  const query = new URLSearchParams({ engine, ...parameter, country });
  if (storeId.trim()) query.set('store_id', storeId);
  query.set('api_key', apiKey);
  let response: Response;
  try {
    response = await fetchWithTimeout(`${host.trim().replace(/\/+$/, '')}/search.json?${query}`, {});
  } catch (failure) {
    throw new CatalogTransportError(`The SerpAPI request could not be completed: ${errorMessageOf(failure)}`);
  }
  if (response.status === 401 || response.status === 403 || response.status === 429) throw new CatalogAuthError('');
  if (!response.ok) throw new CatalogHttpError(response.status);
  const text = await response.text();
  try {
    return JSON.parse(text);
  } catch (failure) {
    throw new CatalogTransportError(`The SerpAPI response could not be parsed: ${errorMessageOf(failure)}`);
  }
}

export const homeDepotProvider: CatalogProvider = {
  id: 'serpapi-homedepot',
  label: LABEL,
  get isConfigured() {
    return missingSearchSettings().length === 0;
  },
  async lookup({ brand, model }) {
    const missing = missingSearchSettings();
    if (missing.length > 0) throw new CatalogConfigError(missing);
    const query = [brand?.trim(), model?.trim()].filter(Boolean).join(' ');
    if (!query) throw new CatalogInputError('A brand and/or model is required to look up a product.');
    const search = await searchApi('home_depot', { q: query });
    const productId = textOf(member(pickSearchHit(member(search, 'products'), model ?? ''), 'product_id'));
    if (!productId) throw new CatalogNotFoundError(`${LABEL} has no product matching "${query}".`);
    const sheet = await searchApi('home_depot_product', { product_id: productId });
    const product = member(sheet, 'product_results');
    if (product === undefined || product === null) throw new CatalogNotFoundError(`${LABEL} returned no datasheet for product "${productId}".`);
    return mapHomeDepotProduct(product, member(sheet, 'search_information'));
  },
};
