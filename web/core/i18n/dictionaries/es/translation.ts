// Groups of the default dictionary kept in their own files beside the core's own texts.
import { ADMIN_ES } from './admin';
import { AUTH_ES } from './auth';
import { LAUNCHER_ES } from './launcher';
import { ONBOARDING_ES } from './onboarding';
import { PRODUCT_IMAGES_ES } from './productImages';
import { SHELL_SCREENS_ES } from './shellScreens';
import { WORKSPACE_SELECTION_ES } from './workspaceSelection';

export const CORE_MESSAGES_ES = {
  language: {
    switchToSpanish: 'Cambiar a español',
    switchToEnglish: 'Switch to English',
  },
  displaySettings: {
    title: 'Configuración de pantalla',
    subtitle: 'Agranda o reduce el texto y los controles en este dispositivo.',
    close: 'Cerrar',
    appearance: 'Apariencia',
    light: 'Claro',
    dark: 'Oscuro',
    textSize: 'Tamaño del texto',
    makeSmaller: 'Reducir el texto',
    makeLarger: 'Agrandar el texto',
    scales: {
      smaller: 'Más pequeño',
      small: 'Pequeño',
      default: 'Predeterminado',
      large: 'Grande',
      larger: 'Más grande',
      largest: 'Máximo',
    },
    shortcuts: {
      intro: 'Atajos en toda la aplicación:',
      larger: 'más grande,',
      smaller: 'más pequeño,',
      reset: 'restablecer.',
    },
    reset: 'Restablecer',
    done: 'Listo',
  },
  auth: AUTH_ES,
  admin: ADMIN_ES,
  onboarding: ONBOARDING_ES,
  ...WORKSPACE_SELECTION_ES,
  ...SHELL_SCREENS_ES,
  ...LAUNCHER_ES,
  ...PRODUCT_IMAGES_ES,
};
