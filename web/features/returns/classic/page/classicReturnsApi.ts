import { classicGet, classicPost } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type {
  ClassicExchangeBody,
  ClassicReturnBody,
  ClassicReturnLookup,
  ClassicReturnReceiptRecord,
  ReplacementProduct,
} from './classicReturnTypes';

const paths = API_ENDPOINTS.returns;

export const lookupReturnInvoice = (reference: string) => classicGet<ClassicReturnLookup>(paths.lookup, { ref: reference });

export const saveClassicReturn = (body: ClassicReturnBody) => classicPost<ClassicReturnReceiptRecord>(paths.create, body);

export const saveClassicExchange = (body: ClassicExchangeBody) => classicPost<ClassicReturnReceiptRecord>(paths.exchange, body);

export async function listRecentReturns(): Promise<ClassicReturnReceiptRecord[]> {
  const answer = await classicGet<{ returns?: ClassicReturnReceiptRecord[] }>(paths.list, { limit: 10 });
  return answer?.returns ?? [];
}

export async function searchReplacements(text: string): Promise<ReplacementProduct[]> {
  const answer = await classicGet<{ products?: ReplacementProduct[] }>(API_ENDPOINTS.products.list, {
    limit: 50,
    q: text,
    search_fields: 'name,sku,serial_number,product_id',
    search_mode: 'global',
  });
  return answer?.products ?? [];
}
