import { apiRequest, type RequestOptions } from '../api/apiRequest';
import type { QueryParams } from '../api/buildUrl';
import { CLASSIC_MEDIA_TYPE } from './classicMediaType';

// The REST client's methods as the older screens call them: each request asks for the older shape.

type Options = Omit<RequestOptions, 'method' | 'body'>;

export const classicRequest = <T = unknown>(path: string, options: RequestOptions = {}) =>
  apiRequest<T>(path, { ...options, headers: { ...options.headers, Accept: CLASSIC_MEDIA_TYPE } });

export const classicGet = <T = unknown>(path: string, params?: QueryParams, options: Omit<Options, 'params'> = {}) =>
  classicRequest<T>(path, { ...options, method: 'GET', params });

export const classicPost = <T = unknown>(path: string, body?: unknown, options: Options = {}) =>
  classicRequest<T>(path, { ...options, method: 'POST', body });

export const classicPut = <T = unknown>(path: string, body?: unknown, options: Options = {}) =>
  classicRequest<T>(path, { ...options, method: 'PUT', body });

export const classicDelete = <T = unknown>(path: string, options: Options = {}) =>
  classicRequest<T>(path, { ...options, method: 'DELETE' });
