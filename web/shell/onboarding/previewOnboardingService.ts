import type { OnboardingService } from './OnboardingService';

const TAKEN_IN_PREVIEW = new Set(['acme', 'harbor-goods', 'northwind-studio', 'main-street-shop', 'demo-store']);

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Creates nothing and calls nobody: the wizard's preview. */
export const previewOnboardingService: OnboardingService = {
  async isSlugAvailable(slug) {
    await pause(450);
    return !TAKEN_IN_PREVIEW.has(slug);
  },
  async createWorkspace() {
    await pause(700);
    return { id: 'preview-workspace' };
  },
  async updateWorkspace() {
    await pause(400);
  },
};
