// @vitest-environment node
import { join } from 'node:path';
import { ESLint } from 'eslint';
import { beforeAll, describe, expect, it } from 'vitest';

// A small tree with two domains, fenced by the same configuration as the app.
const FIXTURE = join(import.meta.dirname, 'fixtures', 'zones');

describe('import direction lint', () => {
  let problems: Map<string, { rule: string | null; message: string }[]>;

  beforeAll(async () => {
    const eslint = new ESLint({ cwd: FIXTURE, overrideConfigFile: join(FIXTURE, 'eslint.config.js') });
    const results = await eslint.lintFiles(['.']);
    problems = new Map(
      results.map((result) => [
        result.filePath.slice(FIXTURE.length + 1),
        result.messages.map(({ ruleId, message }) => ({ rule: ruleId, message })),
      ]),
    );
  }, 60_000);

  it.each<{ file: string; rule: string | null; says?: string }>([
    { file: 'features/b/usesPort.ts', rule: null },
    { file: 'features/b/usesInternal.ts', rule: 'import-x/no-restricted-paths', says: 'features/a/index.ts' },
    { file: 'features/b/reexportsInternal.ts', rule: 'import-x/no-restricted-paths', says: 'features/a/index.ts' },
    { file: 'features/b/usesTesting.test.ts', rule: null },
    { file: 'features/b/testing/arrange.ts', rule: null },
    { file: 'features/b/usesTesting.ts', rule: 'import-x/no-restricted-paths', says: 'features/a/index.ts' },
    { file: 'features/a/index.ts', rule: null },
    { file: 'features/a/readsShell.ts', rule: 'import-x/no-restricted-paths', says: 'Only the shell' },
    { file: 'core/readsFeature.ts', rule: 'import-x/no-restricted-paths', says: 'Core does not import features' },
    { file: 'shell/App.ts', rule: null },
    { file: 'features/b/cycleOne.ts', rule: 'import-x/no-cycle' },
  ])('$file: $rule', ({ file, rule, says }) => {
    const messages = problems.get(file);
    expect(messages, `${file} was not linted`).toBeDefined();
    if (rule === null) expect(messages).toEqual([]);
    else expect(messages).toEqual([{ rule, message: expect.stringContaining(says ?? '') }]);
  });

  it('leaves the fixture out of the app lint', async () => {
    const eslint = new ESLint({ cwd: join(import.meta.dirname, '..') });
    expect(await eslint.isPathIgnored(join(FIXTURE, 'features/b/usesInternal.ts'))).toBe(true);
  });
});
