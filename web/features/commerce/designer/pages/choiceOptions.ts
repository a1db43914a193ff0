import type { CommerceSelectOption } from '../../kit/CommerceSelect';

type Choice = { value: string; label: string };

/** A picker's options: the prompt, the known choices and, for a stored value none of them has, that value named. */
export function choiceOptions(prompt: string, choices: readonly Choice[], value: string | null, missingLabel: (value: string) => string): CommerceSelectOption[] {
  const options: CommerceSelectOption[] = [{ value: '', label: prompt }, ...choices];
  if (value && !choices.some((choice) => choice.value === value)) options.push({ value, label: missingLabel(value) });
  return options;
}
