import type { CommerceSelectOption } from '../../kit/CommerceSelect';

type Choice = { value: string; label: string };

/**
 * A picker's options: the prompt, the known choices and, for a stored value none of them has, that value named.
 * A value offered twice (two pages on one address, which validation reports) is listed once.
 */
export function choiceOptions(prompt: string, choices: readonly Choice[], value: string | null, missingLabel: (value: string) => string): CommerceSelectOption[] {
  const seen = new Set<string>(['']);
  const options: CommerceSelectOption[] = [{ value: '', label: prompt }];
  for (const choice of choices) {
    if (seen.has(choice.value)) continue;
    seen.add(choice.value);
    options.push(choice);
  }
  if (value && !seen.has(value)) options.push({ value, label: missingLabel(value) });
  return options;
}
