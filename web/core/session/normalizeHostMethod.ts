import { HOST_HTTP_METHODS, type HostHttpMethod } from './hostHttpMethods';

/** Upper-cased, GET by default; anything outside the bridge's methods is refused before a request is made. */
export function normalizeHostMethod(method: string | undefined): HostHttpMethod {
  const upper = (method ?? 'GET').toUpperCase();
  const known = HOST_HTTP_METHODS.find((candidate) => candidate === upper);
  if (!known) throw new Error(`Unsupported HTTP method for the Inventory module: ${method}`);
  return known;
}
