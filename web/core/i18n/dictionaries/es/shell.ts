export const SHELL_ES = {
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
  userMenu: {
    backToWorkspace: 'Volver al espacio de trabajo',
    displaySettings: 'Ajustes de visualización',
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
  unavailable: {
    title: 'Aún no disponible',
    text: '{{section}} todavía no forma parte de esta versión. Las demás secciones siguen a mano en la barra lateral.',
  },
};
