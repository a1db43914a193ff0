import type { CatalogProvider } from './CatalogRecord';
import {
  CatalogAuthError,
  CatalogConfigError,
  CatalogHttpError,
  CatalogInputError,
  CatalogNotFoundError,
  CatalogTransportError,
} from './catalogErrors';
import { searchApiSettings } from './catalogSettings';
import { errorMessageOf, listOf, member, textOf } from './catalogValues';
import { mapHomeDepotProduct } from './mapHomeDepotProduct';
import { missingCatalogueSettings } from './missingCatalogueSettings';
import { type CatalogueAnswer, requestCatalogue } from './requestCatalogue';

const LABEL = 'Home Depot (SerpAPI)';

/** With a model, the first hit whose model number matches it ignoring case; else the first hit. */
export function pickSearchHit(products: unknown, model: string): unknown {
  const hits = listOf(products);
  const wanted = model.trim().toLowerCase();
  const match = wanted ? hits.find((hit) => textOf(member(hit, 'model_number'))?.toLowerCase() === wanted) : undefined;
  return match ?? hits[0];
}

async function searchApi(engine: string, parameter: Record<string, string>): Promise<unknown> {
  const { country, storeId } = searchApiSettings();
  const query: Array<[string, string]> = [['engine', engine], ...Object.entries(parameter), ['country', country]];
  if (storeId.trim()) query.push(['store_id', storeId]);
  let answer: CatalogueAnswer;
  try {
    answer = await requestCatalogue('search', query);
  } catch (failure) {
    throw new CatalogTransportError(`The SerpAPI request could not be completed: ${errorMessageOf(failure)}`);
  }
  if ('missing' in answer) throw new CatalogConfigError(answer.missing);
  if (answer.status === 401 || answer.status === 403 || answer.status === 429) throw new CatalogAuthError('');
  if (answer.status < 200 || answer.status > 299) throw new CatalogHttpError(answer.status);
  try {
    return JSON.parse(answer.text);
  } catch (failure) {
    throw new CatalogTransportError(`The SerpAPI response could not be parsed: ${errorMessageOf(failure)}`);
  }
}

export const homeDepotProvider: CatalogProvider = {
  id: 'serpapi-homedepot',
  label: LABEL,
  get isConfigured() {
    return missingCatalogueSettings('search').length === 0;
  },
  async lookup({ brand, model }) {
    const missing = missingCatalogueSettings('search');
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
