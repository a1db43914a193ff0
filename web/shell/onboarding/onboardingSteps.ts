export type OnboardingStepId = 'workspace';

/** The step ids in order; the step list and the progress texts are worked out from it. */
export const ONBOARDING_STEPS: readonly OnboardingStepId[] = ['workspace'];
