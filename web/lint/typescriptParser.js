import Module, { createRequire } from 'node:module';

// The project compiles with the native TypeScript, which has no JavaScript API; the parser reads
// sources through the 6.x API installed beside it as typescript-api.
const require = createRequire(import.meta.url);
const typescriptApi = require.resolve('typescript-api');
const PARSER_PACKAGES = /[\\/]node_modules[\\/](?:@typescript-eslint|ts-api-utils)[\\/]/;
const RESOLVES_TO_API = Symbol.for('qmh.lint.typescriptApi');

if (!Module[RESOLVES_TO_API]) {
  const resolveFilename = Module._resolveFilename;
  Module._resolveFilename = function (request, parent, ...rest) {
    if (request === 'typescript' && PARSER_PACKAGES.test(parent?.filename ?? '')) return typescriptApi;
    return resolveFilename.call(this, request, parent, ...rest);
  };
  Module[RESOLVES_TO_API] = true;
}

export const typescriptParser = require('@typescript-eslint/parser');
