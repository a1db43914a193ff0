/** Grupos `launcher` y `accountMenu` del diccionario predeterminado: la pantalla de inicio. */
export const LAUNCHER_ES = {
  launcher: {
    theme: {
      useLight: 'Usar modo claro',
      useDark: 'Usar modo oscuro',
    },
    search: {
      placeholder: 'Busca aplicaciones y funciones',
      label: 'Buscar aplicaciones',
    },
    greeting: {
      morning: 'Buenos días',
      afternoon: 'Buenas tardes',
      evening: 'Buenas noches',
    },
    // Spanish greets a user without a name with the greeting alone.
    fallbackName: '',
    defaultWorkspace: 'Espacio de trabajo principal',
    tagline: 'Tus aplicaciones, alertas y actividad del negocio en un solo lugar.',
    appCount_one: '{{count}} aplicación',
    appCount_other: '{{count}} aplicaciones',
    attentionCount_one: '{{count}} requiere atención',
    attentionCount_other: '{{count}} requieren atención',
    resume: {
      eyebrow: 'Continúa donde lo dejaste',
      action: 'Reanudar',
      emptyTitle: 'Tu próximo paso empieza aquí',
      emptyBody: 'Abre una aplicación y podrás retomarla desde aquí.',
    },
    catalog: {
      title: 'Tus aplicaciones',
      subtitle: 'Herramientas conectadas a tu espacio de trabajo QMH',
      filtered: '{{shown}} de {{total}}',
      available: '{{count}} disponibles',
      noMatches: 'Ninguna aplicación coincide con “{{query}}”.',
      clearSearch: 'Borrar búsqueda',
    },
    card: {
      comingSoonTitle: 'Esta aplicación aún no está disponible en la beta actual',
      lockedTitle: 'Solo los propietarios y administradores del espacio de trabajo pueden abrir Administración',
      ownersAndAdmins: 'Propietarios y administradores',
      restricted: 'Restringido',
      notOpened: 'Aún sin abrir',
      open: 'Abrir',
    },
    status: {
      inProduction: 'En producción',
      active: 'Activo',
      comingSoon: 'Próximamente',
    },
    updates: {
      title: 'Requiere tu atención',
      subtitle: 'Pendientes en todas tus aplicaciones',
      newCount_one: '{{count}} nuevo',
      newCount_other: '{{count}} nuevos',
      none: 'Nada requiere tu atención por ahora.',
      review: 'Revisar',
      items: {
        inventoryStock: {
          app: 'Inventario',
          title_one: '{{count}} producto necesita reposición',
          title_other: '{{count}} productos necesitan reposición',
          detail: '{{low}} con poco stock y {{out}} agotados.',
        },
      },
    },
    activity: {
      title: 'Actividad reciente',
      subtitle: 'Guardada en este dispositivo',
      clearTitle: 'Borrar actividad',
      clearLabel: 'Borrar la actividad reciente',
      opened: 'Abriste {{app}}',
      emptyTitle: 'Sin actividad reciente',
      emptyBody: 'Las aplicaciones que abras aparecerán aquí.',
    },
    news: {
      badge: 'Novedades',
      title: 'Ya está disponible el análisis de inventario',
      body: 'Revisa el riesgo de stock, el rendimiento por categoría y las recomendaciones de IA desde el módulo de Estadísticas.',
      action: 'Abrir Inventario',
    },
    apps: {
      ecommerce: {
        name: 'Tienda en línea',
        description: 'Gestiona la tienda digital, el descubrimiento de productos y la experiencia de compra en línea.',
        features: ['Catálogo en línea', 'Pedidos', 'Pago de clientes'],
      },
      crm: {
        name: 'CRM',
        description: 'Organiza clientes, oportunidades de venta y cada relación comercial.',
        features: ['Perfiles de clientes', 'Embudo de ventas', 'Seguimientos'],
      },
      inventory: {
        name: 'Gestión de inventario',
        description: 'Controla productos, números de serie, movimientos de stock, recepción y operaciones de almacén.',
        features: ['Stock en vivo', 'Seguimiento de series', 'Recepción'],
      },
      admin: {
        name: 'Administración',
        description: 'Gestiona los miembros de tu espacio de trabajo, sus roles e invitaciones.',
        features: ['Miembros', 'Roles'],
      },
    },
  },
  accountMenu: {
    open: 'Abrir el menú de usuario',
    displaySettings: 'Configuración de pantalla',
    administration: 'Administración',
    signOut: 'Cerrar sesión',
    signingOut: 'Cerrando sesión…',
  },
};
