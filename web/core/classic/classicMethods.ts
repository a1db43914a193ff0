import { methodsOver } from '../api/apiMethods';
import { apiRequest, type RequestOptions } from '../api/apiRequest';
import { CLASSIC_MEDIA_TYPE } from './classicMediaType';

// The REST client's methods as the older screens call them: each request asks for the older shape.

export const classicRequest = <T = unknown>(path: string, options: RequestOptions = {}) =>
  apiRequest<T>(path, { ...options, headers: { ...options.headers, Accept: CLASSIC_MEDIA_TYPE } });

const methods = methodsOver(classicRequest);
export const classicGet = methods.get;
export const classicPost = methods.post;
export const classicPut = methods.put;
export const classicDelete = methods.delete;
