import type { CatalogRecord } from './CatalogRecord';
import { ICECAT_SETTING_NAMES, icecatSettings, missingSettings } from './catalogSettings';
import { errorMessageOf, isObject, listOf, member, textOf } from './catalogValues';
import { fetchWithTimeout } from './fetchWithTimeout';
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

export const isIcecatConfigured = () => missingSettings(icecatSettings(), ICECAT_SETTING_NAMES).length === 0;

function configuredSettings() {
  const settings = icecatSettings();
  const missing = missingSettings(settings, ICECAT_SETTING_NAMES);
  if (missing.length > 0) throw new IcecatConfigError(missing);
  return settings;
}

const isValidPayload = (payload: unknown): boolean => {
  if (!isObject(payload)) return false;
  const msg = typeof payload.msg === 'string' ? payload.msg.trim() : '';
  return (msg === '' || msg.toLowerCase() === 'ok') && isObject(payload.data) && 'GeneralInfo' in payload.data;
};

/** Sends one Icecat query and answers the payload's `data`, or fails with the Icecat error of the answer. */
async function requestIcecat(query: Record<string, string>): Promise<unknown> {
  const settings = configuredSettings();
  const url = `${settings.baseUrl.trim().replace(/\/+$/, '')}/?${new URLSearchParams({ ...query, lang: 'en', shopname: settings.shopname })}`;
  let response: Response;
  try {
    response = await fetchWithTimeout(url, { 'api-token': settings.apiToken, 'content-token': settings.contentToken });
  } catch (failure) {
    throw new IcecatTransportError(errorMessageOf(failure));
  }
  if (response.status === 404) throw new IcecatNotFoundError();
  if (response.status === 401 || response.status === 403) throw new IcecatAuthError();
  if (!response.ok) throw new IcecatHttpError(response.status);
  let payload: unknown;
  try {
    payload = await response.json();
  } catch {
    throw new IcecatNotFoundError();
  }
  if (!isValidPayload(payload)) throw new IcecatNotFoundError();
  return member(payload, 'data');
}

export async function lookupIcecatByGtin(gtin: string): Promise<CatalogRecord> {
  const trimmed = gtin.trim();
  if (!trimmed) throw new IcecatMissingGtinError();
  return mapIcecatProduct(await requestIcecat({ GTIN: trimmed }), trimmed);
}

export async function lookupIcecatByProductCode(brand: string, productCode: string): Promise<CatalogRecord> {
  const code = productCode.trim();
  if (!code) throw new IcecatMissingMpnError();
  const data = await requestIcecat({ Brand: brand.trim(), ProductCode: code });
  const [firstGtin] = listOf(member(member(data, 'GeneralInfo'), 'GTIN'));
  return mapIcecatProduct(data, textOf(firstGtin) ?? '');
}
