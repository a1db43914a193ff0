import type { CatalogRecord } from './CatalogRecord';
import { errorMessageOf, isObject, listOf, member, textOf } from './catalogValues';
import {
  IcecatAuthError,
  IcecatConfigError,
  IcecatHttpError,
  IcecatMissingGtinError,
  IcecatMissingMpnError,
  IcecatNotFoundError,
  IcecatTransportError,
} from './icecatErrors';
import { mapIcecatProduct } from './mapIcecatProduct';
import { missingCatalogueSettings } from './missingCatalogueSettings';
import { type CatalogueAnswer, requestCatalogue } from './requestCatalogue';

export const isIcecatConfigured = () => missingCatalogueSettings('icecat').length === 0;

const isValidPayload = (payload: unknown): boolean => {
  if (!isObject(payload)) return false;
  const msg = typeof payload.msg === 'string' ? payload.msg.trim() : '';
  return (msg === '' || msg.toLowerCase() === 'ok') && isObject(payload.data) && 'GeneralInfo' in payload.data;
};

/** Sends one Icecat query and answers the payload's `data`, or fails with the Icecat error of the answer. */
async function requestIcecat(query: Array<[string, string]>): Promise<unknown> {
  let answer: CatalogueAnswer;
  try {
    answer = await requestCatalogue('icecat', [...query, ['lang', 'en']]);
  } catch (failure) {
    throw new IcecatTransportError(errorMessageOf(failure));
  }
  if ('missing' in answer) throw new IcecatConfigError(answer.missing);
  if (answer.status === 404) throw new IcecatNotFoundError();
  if (answer.status === 401 || answer.status === 403) throw new IcecatAuthError();
  if (answer.status < 200 || answer.status > 299) throw new IcecatHttpError(answer.status);
  let payload: unknown;
  try {
    payload = JSON.parse(answer.text);
  } catch {
    throw new IcecatNotFoundError();
  }
  if (!isValidPayload(payload)) throw new IcecatNotFoundError();
  return member(payload, 'data');
}

export async function lookupIcecatByGtin(gtin: string): Promise<CatalogRecord> {
  const trimmed = gtin.trim();
  if (!trimmed) throw new IcecatMissingGtinError();
  return mapIcecatProduct(await requestIcecat([['GTIN', trimmed]]), trimmed);
}

export async function lookupIcecatByProductCode(brand: string, productCode: string): Promise<CatalogRecord> {
  const code = productCode.trim();
  if (!code) throw new IcecatMissingMpnError();
  const data = await requestIcecat([
    ['Brand', brand.trim()],
    ['ProductCode', code],
  ]);
  const [firstGtin] = listOf(member(member(data, 'GeneralInfo'), 'GTIN'));
  return mapIcecatProduct(data, textOf(firstGtin) ?? '');
}
