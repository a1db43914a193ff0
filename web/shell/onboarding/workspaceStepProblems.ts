import { validateWorkspaceSlug } from './validateWorkspaceSlug';
import { MAX_WORKSPACE_NAME_LENGTH, type SlugAvailability } from './workspaceSlugRules';

export interface StepMessage {
  key: string;
  values?: Record<string, string | number>;
}

const slugProblemText = (code: string): StepMessage => ({ key: `onboarding.workspace.slugProblems.${code}`, values: { max: 63 } });

export function nameProblemOf(name: string): StepMessage | null {
  const trimmed = name.trim();
  if (!trimmed) return { key: 'onboarding.workspace.errors.nameRequired' };
  if (trimmed.length > MAX_WORKSPACE_NAME_LENGTH) return { key: 'onboarding.workspace.errors.nameTooLong', values: { max: MAX_WORKSPACE_NAME_LENGTH } };
  return null;
}

/** What keeps the ID from being used right now, or null once it is known to be free. */
export function slugProblemOf(slug: string, availability: SlugAvailability): StepMessage | null {
  if (slug === '') return slugProblemText('empty');
  const broken = validateWorkspaceSlug(slug);
  if (broken) return slugProblemText(broken);
  switch (availability) {
    case 'taken':
      return { key: 'onboarding.workspace.taken', values: { slug } };
    case 'checking':
      return { key: 'onboarding.workspace.errors.slugStillChecking' };
    case 'available':
      return null;
    default:
      return { key: 'onboarding.workspace.errors.slugUnchecked' };
  }
}
