import type { FieldErrors } from '../../../core/forms/fieldErrors';
import { accountingText } from './accountingText';

/** A refused field by its text's key, so a form shows the text and a service raises an error worded the same. */
export interface FieldProblem {
  key: string;
  values?: Record<string, string | number>;
}

export type FieldProblems = Record<string, FieldProblem>;

export function problemTexts(problems: FieldProblems): FieldErrors {
  return Object.fromEntries(Object.entries(problems).map(([field, problem]) => [field, accountingText(problem.key, problem.values)]));
}

export const firstProblem = (problems: FieldProblems): FieldProblem | undefined => Object.values(problems)[0];
