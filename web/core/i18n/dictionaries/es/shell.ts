import { ASSISTANT_ES } from './shellAssistant';

export const SHELL_ES = {
  assistant: ASSISTANT_ES,
  nav: {
    main: 'Principal',
    open: 'Abrir la navegación',
    close: 'Cerrar la navegación',
    backToWorkspace: 'Volver al espacio de trabajo',
    groups: {
      operations: 'Operaciones',
      sales: 'Ventas',
      insights: 'Análisis',
    },
    items: {
      dashboard: 'Panel',
      inventory: 'Inventario',
      transit: 'Tránsito',
      invoices: 'Facturas',
      customers: 'Clientes',
      representatives: 'Representantes',
      returns: 'Devoluciones',
      waivers: 'Exoneraciones',
      statistics: 'Estadísticas',
      accounting: 'Contabilidad',
      audit: 'Auditoría',
    },
  },
  store: {
    currentLocation: 'Ubicación actual',
    currentStore: 'Tienda actual',
    selectLocation: 'Elegir ubicación',
    selectStore: 'Elegir tienda',
    primary: 'Principal',
    mainLocation: 'Ubicación principal',
    location: 'Ubicación',
  },
  notifications: {
    title: 'Notificaciones',
    empty: 'Estás al día. Las nuevas notificaciones aparecerán aquí.',
  },
  theme: {
    useLight: 'Usar tema claro',
    useDark: 'Usar tema oscuro',
  },
  language: {
    switchToSpanish: 'Cambiar a español',
    switchToEnglish: 'Switch to English',
  },
  roles: {
    owner: 'Propietario',
    admin: 'Administrador',
    accountant: 'Contador',
    staff: 'Personal',
    read_only: 'Solo lectura',
  },
  userMenu: {
    backToWorkspace: 'Volver al espacio de trabajo',
    displaySettings: 'Configuración de pantalla',
    signOut: 'Cerrar sesión',
    signingOut: 'Cerrando sesión…',
    demo: 'Modo demo: inicia sesión desde el portal de QMH.',
  },
  locationsGate: {
    errorTitle: 'No se pudieron cargar tus ubicaciones',
    errorText: 'Inventario las necesita para mostrar y guardar los datos de cada tienda. Revisa tu conexión e inténtalo de nuevo.',
    retry: 'Reintentar',
    loading: 'Cargando tus ubicaciones…',
  },
  enhance: {
    action: 'Mejorar con IA',
    uploading: 'Subiendo…',
    enhancing: 'Mejorando…',
    preview: 'Vista previa mejorada',
    discard: 'Descartar',
    accept: 'Aceptar',
    errors: {
      unprocessable: 'No pudimos procesar esta imagen. Prueba con otra foto.',
      unavailable: 'La mejora no está disponible por ahora. Inténtalo de nuevo.',
      forbidden: 'No pudimos acceder a esa imagen.',
      generic: 'La mejora falló. Inténtalo de nuevo.',
    },
  },
};
