// Groups of the default dictionary kept in their own files beside the core's own texts.
import { ADMIN_EN } from './admin';
import { AUTH_EN } from './auth';
import { LAUNCHER_EN } from './launcher';
import { ONBOARDING_EN } from './onboarding';
import { PRODUCT_IMAGES_EN } from './productImages';
import { SHELL_SCREENS_EN } from './shellScreens';
import { WORKSPACE_SELECTION_EN } from './workspaceSelection';

export const CORE_MESSAGES_EN = {
  language: {
    switchToSpanish: 'Cambiar a español',
    switchToEnglish: 'Switch to English',
  },
  displaySettings: {
    title: 'Display settings',
    subtitle: 'Make text and controls larger or smaller on this device.',
    close: 'Close',
    appearance: 'Appearance',
    light: 'Light',
    dark: 'Dark',
    textSize: 'Text size',
    makeSmaller: 'Make text smaller',
    makeLarger: 'Make text larger',
    scales: {
      smaller: 'Smaller',
      small: 'Small',
      default: 'Default',
      large: 'Large',
      larger: 'Larger',
      largest: 'Largest',
    },
    shortcuts: {
      intro: 'Shortcuts anywhere in the app:',
      larger: 'larger,',
      smaller: 'smaller,',
      reset: 'reset.',
    },
    reset: 'Reset to default',
    done: 'Done',
  },
  auth: AUTH_EN,
  admin: ADMIN_EN,
  onboarding: ONBOARDING_EN,
  ...WORKSPACE_SELECTION_EN,
  ...SHELL_SCREENS_EN,
  ...LAUNCHER_EN,
  ...PRODUCT_IMAGES_EN,
};
